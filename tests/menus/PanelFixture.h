// Panels by hand: an engine with the animator system, a clip machine with known lengths
// ("Idle", "Show" 0.3 s, "Hide" 0.3 s, each clip holding its end), and helpers that make panels and
// read how long a panel takes to go.
#pragma once

#include <string>

#include "menus/PanelAnim.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorSystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {

class PanelFixture : public EngineFixture {
protected:
    static constexpr float kClip = 0.3f;

    void SetUp() override {
        EngineFixture::SetUp();
        AnimatorSystem::Install();
        PanelAnim::uiAnimation = 0;
    }
    void TearDown() override {
        World::DestroyAll();
        AnimatorSystem::Uninstall();
        EngineFixture::TearDown();
        Time::timeScale = 1.0f;
        PanelAnim::uiAnimation = 0;
    }

    static const AnimatorController& Clips() {
        static const AnimatorController c = [] {
            AnimatorController m("TestPanelClips");
            const int l = m.AddLayer("Base Layer");
            m.AddState(l, {.name = "Idle", .length = 1.0f, .loop = true});
            m.AddState(l, {.name = "Show", .length = kClip});
            m.AddState(l, {.name = "Hide", .length = kClip});
            m.AddTransition(l, {.from = "Idle", .to = "Show", .trigger = "Show"});
            m.AddTransition(l, {.from = "Hide", .to = "Show", .trigger = "Show"});
            m.AddTransition(l, {.from = "Show", .to = "Show", .trigger = "Show"});
            m.AddTransition(l, {.from = "Idle", .to = "Hide", .trigger = "Hide"});
            m.AddTransition(l, {.from = "Show", .to = "Hide", .trigger = "Hide"});
            m.AddTransition(l, {.from = "Hide", .to = "Hide", .trigger = "Hide"});
            return m;
        }();
        return c;
    }

    // A panel with its own page of the same name, on real time like the game's.
    static PanelAnim& Panel(const std::string& name, GameObject* parent, bool active) {
        GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        auto& animator = go->AddComponent<Animator>();
        animator.controller = &Clips();
        animator.updateMode = Animator::UpdateMode::UnscaledTime;
        auto& panel = go->AddComponent<PanelAnim>();
        panel.anim = &animator;
        panel.page.name = name;
        panel.page.panels.emplace_back(&panel);
        go->SetActive(active);
        return panel;
    }

    static bool Shown(const PanelAnim& p) { return p.gameObject().activeSelf(); }
    static AnimatorStateInfo State(const PanelAnim& p) {
        return p.anim ? p.anim->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    }

    // Frames until every clip has ended and settled.
    static void Settle() {
        for (int i = 0; i < 120 && PanelAnim::uiAnimation != 0; ++i) Frames(1);
        Frames(1);
    }

    struct Going {
        double clipEnd = -1.0;  // real time the hide clip was first seen at its end
        double off = -1.0;      // real time the panel was first seen off
    };
    // Runs frames until the panel is off, noting when its hide clip reached its end.
    static Going WatchHide(const PanelAnim& p, int maxFrames = 120) {
        Going g;
        for (int i = 0; i < maxFrames && g.off < 0.0; ++i) {
            Frames(1);
            if (!Shown(p)) {
                g.off = Time::unscaledTimeAsDouble;
            } else if (g.clipEnd < 0.0 && State(p).IsName("Hide") && State(p).normalizedTime >= 1.0f) {
                g.clipEnd = Time::unscaledTimeAsDouble;
            }
        }
        return g;
    }
};

}  // namespace lanehop::test
