#include "platform/sdk/DemoAdOverlay.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Color.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using Anchor = UIRect::Anchor;

// The countdown ends on the frame its time is reached; the clocks' sums may land a hair short.
constexpr double kTimeSlack = 1e-6;

UIRect& Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

UILabel& Text(UIRect& rect, std::string_view text, float size, FontStyle font) {
    auto& l = rect.gameObject().AddComponent<UILabel>();
    l.text = text;
    l.fontSize = size;
    l.font = font;
    l.wrap = true;
    return l;
}

UISprite& Plate(UIRect& rect, const Color& color, float radius) {
    auto& s = rect.gameObject().AddComponent<UISprite>();
    s.color = color;
    s.cornerRadius = radius;
    return s;
}
}  // namespace

DemoAdOverlay& DemoAdOverlay::Open(std::string_view caption, Callbacks callbacks, float seconds) {
    GameObject* root = GameObject::Create("DemoAd");
    DontDestroyOnLoad(*root);
    auto& overlay = root->AddComponent<DemoAdOverlay>();
    overlay.callbacks_ = std::move(callbacks);
    overlay.seconds_ = seconds;
    overlay.openedAt_ = Time::unscaledTimeAsDouble;
    overlay.Build(caption);
    return overlay;
}

void DemoAdOverlay::Build(std::string_view caption) {
    GameObject& root = gameObject();
    auto& rect = root.AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    rect.ignoreSafeArea = true;
    rect.sortingOrder = kSortingOrder;
    // The dimmer takes every press, so nothing of the game underneath reacts while the ad is up.
    Plate(rect, Colors::FromHex(0x05060A, 0.92f), 0).raycastTarget = true;
    auto& panel = root.AddComponent<UIPanel>();
    panel.onButton = [this](std::string_view name) {
        if (name == "Close") Close();
    };
    panel.onBack = [this] { Close(); };

    UIRect& card = Node(root, "Card", Anchor::Center, {0, 80}, {900, 1000});
    Plate(card, Colors::FromHex(0x1E2433), 48);
    Text(Node(card.gameObject(), "Title", Anchor::Top, {0, -140}, {800, 160}), "Advertisement", 110,
         FontStyle::Bold);
    Text(Node(card.gameObject(), "Caption", Anchor::Top, {0, -320}, {780, 180}), caption, 56,
         FontStyle::Regular)
        .color = Colors::FromHex(0xB8C0D0);
    countdownText = &Text(Node(card.gameObject(), "Countdown", Anchor::Center, {0, -120}, {400, 260}),
                          std::to_string(secondsLeft()), 200, FontStyle::Bold);

    UIRect& close = Node(root, "Close", Anchor::Center, {0, -620}, {480, 160});
    Plate(close, Colors::FromHex(0x2F6FD8), 80);
    auto& button = close.gameObject().AddComponent<UIButton>();
    Text(Node(close.gameObject(), "CloseText", Anchor::Center, {}, {400, 120}), "Close", 72, FontStyle::Bold);
    panel.firstSelected = &button;
    closeButton = &close.gameObject();
    close.gameObject().SetActive(false);
}

int DemoAdOverlay::secondsLeft() const {
    const double left = seconds_ - (Time::unscaledTimeAsDouble - openedAt_);
    return left <= kTimeSlack ? 0 : static_cast<int>(std::ceil(left - kTimeSlack));
}

void DemoAdOverlay::Update() {
    if (over_) return;
    const int left = secondsLeft();
    if (UILabel* label = countdownText.get()) label->text = std::to_string(left);
    if (left == 0) FinishCountdown();
}

void DemoAdOverlay::FinishCountdown() {
    over_ = true;
    if (UILabel* label = countdownText.get()) label->text.clear();
    if (GameObject* close = closeButton.get()) close->SetActive(true);
    if (auto done = std::move(callbacks_.countdownDone)) done();
}

void DemoAdOverlay::Close() {
    if (!over_ || closing_) return;
    closing_ = true;
    Object::Destroy(&gameObject());
    if (auto closed = std::move(callbacks_.closed)) closed();
}

}  // namespace lanehop
