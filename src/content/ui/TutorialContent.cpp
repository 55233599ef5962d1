/*
 * Builds the tutorial's object tree in code and wires it to the two components that run it. The
 * root carries Tutorials and TutorialCues and stays active; the panel below it holds the
 * instruction line, the four arrows and the throw pad, and is switched off at the end of the
 * build. Arrow and ThrowPad also store their widgets in TutorialCues, so the cues component must
 * exist before they are called.
 */
#include "content/ui/TutorialContent.h"

#include <string>

#include "content/ui/HudIcons.h"
#include "content/ui/TutorialCues.h"
#include "content/ui/TutorialIcons.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"
#include "runner/InputController.h"
#include "track/Tutorials.h"

namespace lanehop {

namespace {
using Anchor = UIRect::Anchor;

const Vector2 kArrowHome{0.0f, -60.0f};  // from the screen's centre: over the road ahead of the runner
constexpr float kArrowSide = 440.0f;

// Creates a child with a placed UIRect. Parents draw on this to nest widgets, and a zero size
// serves for nodes that are stretched right after.
UIRect& Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

UILabel& InstructionLine(GameObject& panel) {
    UIRect& band = Node(panel, "SwipeInfoBand", Anchor::Top, {0, -340}, {980, 170});
    auto& plate = band.gameObject().AddComponent<UISprite>();
    plate.color = Colors::FromHex(0x121624, 0.6f);
    // Half of the band's height of 170, which makes its ends full half circles.
    plate.cornerRadius = 85.0f;
    UIRect& text = Node(band.gameObject(), "SwipeInfo", Anchor::Center, {}, {920, 150});
    auto& label = text.gameObject().AddComponent<UILabel>();
    label.fontSize = 84.0f;
    label.font = FontStyle::Bold;
    label.outlineWidth = 5.0f;
    label.shadowOffset = {0.0f, -5.0f};
    return label;
}

GameObject& Arrow(GameObject& panel, TutorialCues& cues, TutorialCues::Arrow which, const char* name,
                  const char* sprite) {
    UIRect& rect = Node(panel, name, Anchor::Center, kArrowHome, {kArrowSide, kArrowSide});
    auto& s = rect.gameObject().AddComponent<UISprite>();
    s.spriteName = sprite;
    s.preserveAspect = true;
    // The same index must fill arrows and homes, since TutorialCues reads the two side by side and
    // rewrites the offset from the home while the arrow is active.
    cues.arrows[which] = &rect;
    cues.homes[which] = kArrowHome;
    // Starts off, so that one arrow can be switched on by itself later.
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// Where the HUD's throw button sits, so the habit carries over.
void ThrowPad(GameObject& panel, TutorialCues& cues) {
    UIRect& rect = Node(panel, "TutorialThrow", Anchor::BottomRight, {-50, 70}, {210, 210});
    auto& plate = rect.gameObject().AddComponent<UISprite>();
    plate.color = Colors::FromHex(0xFFC933, 0.85f);
    // Half of the 210 side, so the square plate becomes a disc.
    plate.cornerRadius = 105.0f;
    auto& button = rect.gameObject().AddComponent<UIButton>();
    // Throws on the press itself without waiting for the release. The controller is looked up at
    // that moment, so a press while none exists does nothing.
    button.onPress = [](std::string_view) {
        if (InputController* input = InputController::Static) input->ThrowShuriken();
    };
    // The click that follows the press does nothing, so one tap throws once.
    button.onClick = [](std::string_view) {};
    UIRect& icon = Node(rect.gameObject(), "TutorialThrowIcon", Anchor::Center, {}, {160, 160});
    auto& s = icon.gameObject().AddComponent<UISprite>();
    s.spriteName = HudIcons::kShuriken;
    s.preserveAspect = true;
    cues.throwPad = &rect.gameObject();
    cues.throwPadRect = &rect;
    // Off until TutorialCues finds the throw step running.
    rect.gameObject().SetActive(false);
}
}  // namespace

Tutorials& TutorialContent::Build(GameObject& parent) {
    // The icons must be in the sprite library before the widgets that name them are used. Both
    // calls skip names already held, so it does not matter whether the HUD was built first.
    HudIcons::Register();
    TutorialIcons::Register();
    UIRect& root = Node(parent, "Tutorial", Anchor::Center, {}, {});
    root.Stretch(0, 0, 0, 0);
    GameObject& go = root.gameObject();
    // Both components sit on the root, not on the panel, so switching the panel off does not
    // switch them off with it.
    auto& tutorial = go.AddComponent<Tutorials>();
    auto& cues = go.AddComponent<TutorialCues>();
    cues.tutorial = &tutorial;

    UIRect& panelRect = Node(go, "TutorialPanel", Anchor::Center, {}, {});
    panelRect.Stretch(0, 0, 0, 0);
    GameObject& panel = panelRect.gameObject();
    // The arrow keys answer the steps: the panel must not take them for moving a focus.
    panel.AddComponent<UIPanel>().navigation = false;
    tutorial.tutorialParent = &panel;
    tutorial.swipeInfo = &InstructionLine(panel);
    tutorial.swipeLeft_Obj = &Arrow(panel, cues, TutorialCues::Left, "SwipeLeft", TutorialIcons::kLeft);
    tutorial.swiperight_Obj = &Arrow(panel, cues, TutorialCues::Right, "SwipeRight", TutorialIcons::kRight);
    tutorial.swipeUp_Obj = &Arrow(panel, cues, TutorialCues::Up, "SwipeUp", TutorialIcons::kUp);
    tutorial.swipeDown_Obj = &Arrow(panel, cues, TutorialCues::Down, "SwipeDown", TutorialIcons::kDown);
    ThrowPad(panel, cues);
    panel.SetActive(false);
    return tutorial;
}

}  // namespace lanehop
