/*
 * Assembles the loading scene on the root that SplashContent makes, then hands StartScreen the
 * scene to load and the bar for its progress. The moving parts are left to components: StartScreen
 * holds the bar, and loadingText holds the label and the texts it turns through. Build only wires
 * them together and keeps nothing itself.
 */
#include "content/ui/LoadingContent.h"

#include "content/GameSceneContent.h"
#include "content/ui/IconPainter.h"
#include "content/ui/SplashContent.h"
#include "menus/StartScreen.h"
#include "menus/loadingText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"

namespace lanehop {

namespace {
using Anchor = UIRect::Anchor;

UIRect& Node(GameObject& parent, const char* name, Anchor anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

// A bar to watch, not to drag: it takes no presses and no focus, and has no knob.
UISlider& Bar(GameObject& root) {
    auto& bar =
        Node(root, "LoadingBar", Anchor::Center, {0, -420}, {760, 100}).gameObject().AddComponent<UISlider>();
    bar.interactable = false;
    bar.focusable = false;
    bar.raycastTarget = false;
    bar.disabledColor = Colors::white;
    bar.trackColor = Colors::FromHex(0x121624, 0.55f);
    bar.fillColor = Colors::FromHex(0xFFC933);
    bar.knobColor = Colors::clear;
    return bar;
}

// Left-aligned, so the line stays put while its dots come and go.
loadingText& LoadingLine(GameObject& root) {
    UIRect& rect = Node(root, "LoadingText", Anchor::Center, {40, -520}, {340, 90});
    auto& label = rect.gameObject().AddComponent<UILabel>();
    // The same as the first entry of TextArray, so the line already reads right before loadingText
    // first changes it.
    label.text = "Loading";
    label.fontSize = 64;
    label.font = FontStyle::Bold;
    label.align = TextAlign::Left;
    label.outlineWidth = 4;
    label.outlineColor = IconPainter::Ink();
    auto& line = rect.gameObject().AddComponent<loadingText>();
    line.loading = &label;
    line.TextArray = {"Loading", "Loading.", "Loading..", "Loading..."};
    return line;
}

void Tip(GameObject& root) {
    auto& tip = Node(root, "Tip", Anchor::Bottom, {0, 140}, {960, 80}).gameObject().AddComponent<UILabel>();
    tip.text = LoadingContent::kTip;
    tip.fontSize = 44;
    tip.color = Colors::FromHex(0x1B2A44);
}
}  // namespace

void LoadingContent::Build() {
    // Backdrop has to come first, since the logo, the title, the bar and both texts are all placed
    // under the root it returns.
    GameObject& root = SplashContent::Backdrop("Loading");
    SplashContent::Logo(root, 330.0f, 520.0f);
    SplashContent::Title(root, -120.0f, 170.0f);
    auto& screen = root.AddComponent<StartScreen>();
    screen.FirstLevel = GameSceneContent::kSceneName;
    screen.LoadingProgressBar = &Bar(root);
    LoadingLine(root);
    Tip(root);
}

}  // namespace lanehop
