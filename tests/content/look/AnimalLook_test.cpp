/*
 * Renders the three animal models through a real GL context and checks that each body shows up
 * where the camera says it should be. The scene is built once; then, for each pose, the models are
 * posed, arranged for one camera, drawn and read back as pixels, first from behind and then from
 * the side. The pixel at the centre of each body must differ from the background colour. The
 * frames can also be saved as pictures, and a last view of the faces is made only for that.
 */
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/RunnerAnimator.h"
#include "content/look/Animals.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "runner/AnimalPoser.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 400;
const Color kBackground = Colors::FromHex(0x8FCBEA);

// The three animals drawn for real, from the chase camera and from the side, in the poses that matter.
// Runs where SDL's offscreen driver or a display gives a GL context; skips elsewhere. With
// LANEHOP_SNAPSHOT_DIR set the frames are saved there to look at.
class AnimalLookTest : public GlTestFixture {
protected:
    AnimalLookTest() : GlTestFixture(kWidth, kHeight) {}

    void MakeScene() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = &cam->AddComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
        camera->fieldOfView = 40.0f;
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshRenderer>(Mesh::Plane(Vector2(30.0f, 30.0f)),
                                           std::make_shared<Material>(Colors::FromHex(0x9AD07A)));
        for (Animal a : {Animal::Bunny, Animal::Cat, Animal::Bear}) {
            GameObject* m = GameObject::Create("Model");
            Animals::BuildModel(*m, a);
            // Each shot draws a single frame after a change of pose, so a blend would still show
            // part of the pose before it.
            m->GetComponent<AnimalPoser>()->crossFadeSeconds = 0.0f;
            models.push_back(m);
        }
    }
    // Side by side across x for the chase camera, one behind the other along z for the side camera.
    void Arrange(bool side) {
        for (std::size_t i = 0; i < models.size(); ++i) {
            // The offsets for the three models are -1.7, 0 and 1.7, which centres the row on the
            // origin; for the side view they become z = 1.955, 0 and -1.955.
            const float d = (static_cast<float>(i) - 1.0f) * 1.7f;
            models[i]->transform().SetPosition(side ? Vector3(0.0f, 0.0f, -d * 1.15f)
                                                    : Vector3(d, 0.0f, 0.0f));
        }
        Transform& t = camera->transform();
        camera->fieldOfView = side ? 32.0f : 40.0f;
        if (side) {
            t.SetPosition(Vector3(9.5f, 1.3f, 0.0f));
            // A yaw of -90 degrees turns the view from +z to -x, back towards the models from x =
            // 9.5.
            t.SetEulerAngles(Vector3(3.0f, -90.0f, 0.0f));
        } else {
            t.SetPosition(Vector3(0.0f, 3.8f, -5.2f));
            t.SetEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
        }
    }
    void Pose(std::string_view state, float normalizedTime) {
        const AnimatorController& c = RunnerAnimatorController();
        // FindState gives a negative number for an unknown state, which the cast turns into a huge
        // index; at() then throws instead of reading outside the list.
        const auto& s = c.layer(0).states.at(static_cast<std::size_t>(c.FindState(0, state)));
        for (GameObject* m : models) m->GetComponent<AnimalPoser>()->ShowState(s, normalizedTime);
    }
    std::vector<std::uint8_t> Shoot() {
        Frames(1);
        return ReadFrame();
    }
    // Frames stacked top to bottom in one picture.
    static void Save(const std::string& name, const std::vector<std::vector<std::uint8_t>>& frames) {
        const char* dir = std::getenv("LANEHOP_SNAPSHOT_DIR");
        if (!dir) return;
        std::vector<std::uint8_t> sheet;
        // Frames share one width, so appending their bytes stacks them: two frames of 540 x 400
        // make a picture of 540 x 800.
        for (const auto& f : frames) sheet.insert(sheet.end(), f.begin(), f.end());
        ImageFile::SavePng(std::string(dir) + "/" + name + ".png", sheet, kWidth,
                           kHeight * static_cast<int>(frames.size()));
    }
    bool CoversBackground(const std::vector<std::uint8_t>& rgba, const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        // Screen points count y from the bottom while the picture's rows start at the top, so a
        // point at height 0 lands in row 399.
        const int x = static_cast<int>(s.x), y = kHeight - 1 - static_cast<int>(s.y);
        // A point outside the picture counts as not covered, so a model that leaves the view fails
        // the check.
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        return Colors::ToRgba8(Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f)) !=
               Colors::ToRgba8(kBackground);
    }

    // Null until MakeScene has run, which therefore has to come before Arrange and Shoot.
    Camera* camera = nullptr;
    std::vector<GameObject*> models;
};

TEST_F(AnimalLookTest, AnimalsShowFromBehindAndFromTheSideInEveryKeyPose) {
    MakeScene();
    struct Shot {
        const char* state;
        float time;
    };
    const Shot shots[] = {{"Idle", 0.3f},         {"Run", 0.25f},       {"Jump", 0.4f},
                          {"Double_Jump", 0.35f}, {"Roll", 0.3f},       {"JetPackFly", 0.2f},
                          {"CrashBack", 1.0f},    {"zhuangdao", 1.0f},  {"Down", 0.3f},
                          {"Victory", 0.45f},     {"HitLeft", 0.3f},    {"IdleJump", 0.5f},
                          {"zhuangfei", 0.3f},    {"JetPackJump", 0.2f}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.state);
        Pose(shot.state, shot.time);
        std::vector<std::vector<std::uint8_t>> frames;
        // The chase view comes first and so lies above the side view in the saved picture.
        for (bool side : {false, true}) {
            Arrange(side);
            frames.push_back(Shoot());
            for (GameObject* m : models) {
                // Read after the frame is drawn and before the next Arrange, so the centre belongs
                // to the pose and place in that picture.
                const Vector3 body =
                    m->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>()->bounds().center;
                EXPECT_TRUE(CoversBackground(frames.back(), body)) << "the body is drawn where it is";
            }
        }
        Save(std::string("animals_") + shot.state, frames);
    }
    // The dressing room looks at their faces, lit from the front.
    Pose("Idle", 0.3f);
    Arrange(false);
    // The light travels down and towards -z, onto the +z side that this camera sees. It is set
    // only now, so the shots above keep their own light.
    RenderSettings::sunDirection = glm::normalize(Vector3(0.3f, -0.6f, -0.75f));
    // Arrange has just set the field of view and the camera's place for the chase view, so these
    // values have to come after it.
    camera->fieldOfView = 26.0f;
    camera->transform().SetPosition(Vector3(0.0f, 1.5f, 7.5f));
    camera->transform().SetEulerAngles(Vector3(3.0f, 180.0f, 0.0f));
    Save("animals_Idle_front", {Shoot()});
}

}  // namespace
}  // namespace lanehop::test
