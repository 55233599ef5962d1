/*
 * Builds each list entry as a small tree of UI objects under the content rect and keeps handles to
 * the rows and their buttons. AddItem places a row by the number already held, then records it and
 * has Resize stretch the content over the rows. Clear destroys the rows and empties the three
 * parallel vectors, which must stay the same length because one index serves them all.
 */
#include "platform/ui/UIAppList.h"

#include <utility>

#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using Anchor = UIRect::Anchor;

UIRect& Node(GameObject& parent, std::string name, Anchor anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(std::move(name), &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

UISprite& Plate(UIRect& rect, const Color& color, float radius) {
    auto& sprite = rect.gameObject().AddComponent<UISprite>();
    sprite.color = color;
    sprite.cornerRadius = radius;
    return sprite;
}

UILabel& Text(UIRect& rect, std::string_view text, float size, TextAlign align) {
    auto& label = rect.gameObject().AddComponent<UILabel>();
    label.text = text;
    label.fontSize = size;
    label.font = FontStyle::Bold;
    label.align = align;
    label.outlineWidth = 3.0f;
    return label;
}
}  // namespace

// The scroll list's own content wins; without one, the first direct child that has a UIRect is
// used. On null, AddItem drops its item and Resize does nothing.
UIRect* UIAppList::Content() const {
    if (const auto* scroll = GetComponent<UIScrollList>()) {
        if (UIRect* r = scroll->content.get()) return r;
    }
    const Transform& t = transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (auto* r = t.GetChild(i)->gameObject().GetComponent<UIRect>()) return r;
    }
    return nullptr;
}

GameObject* UIAppList::itemButton(std::size_t i) const {
    return i < buttons_.size() ? buttons_[i].get() : nullptr;
}

// Handles that no longer point to an object are skipped. Resize runs after the vectors are
// emptied, so the content height falls to 0.
void UIAppList::Clear() {
    for (Handle<GameObject>& row : rows_) {
        if (row) Object::Destroy(row.get());
    }
    rows_.clear();
    buttons_.clear();
    names_.clear();
    Resize();
}

// A row across the content: the icon at its left, the name beside it, the button at its right.
void UIAppList::AddItem(ItemContainer item) {
    UIRect* content = Content();
    if (!content) return;
    const std::size_t index = rows_.size();
    // With the default 170 high rows and gap of 18, the row at index 2 starts 2 * 188 = 376 units
    // below the top.
    const float top = static_cast<float>(index) * (rowHeight + rowGap);
    UIRect& row = Node(content->gameObject(), "AppRow" + std::to_string(index), Anchor::Top, {0, -top},
                       {content->size.x, rowHeight});
    Plate(row, rowColor, rowHeight * 0.25f);

    const float side = rowHeight - 30.0f;
    UIRect& icon = Node(row.gameObject(), "AppIcon", Anchor::Left, {16, 0}, {side, side});
    // Must be decided before the sprite and its name are moved out of item below.
    const bool placeholder = !item.sprite && item.spriteName.empty();
    UISprite& picture =
        Plate(icon, placeholder ? placeholderColor : Colors::white, placeholder ? 24.0f : 0.0f);
    picture.texture = std::move(item.sprite);
    picture.spriteName = std::move(item.spriteName);
    picture.preserveAspect = true;

    const float buttonWidth = 220.0f;
    // At the default height side is 140, so the name starts at 180; in a content 1000 wide it gets
    // 1000 - 180 - 220 - 40 = 560 units.
    const float nameLeft = 16.0f + side + 24.0f;
    UIRect& name = Node(row.gameObject(), "AppName", Anchor::Left, {nameLeft, 0},
                        {content->size.x - nameLeft - buttonWidth - 40.0f, rowHeight - 20.0f});
    Text(name, item.appName, textSize, TextAlign::Left).wrap = true;

    UIRect& get = Node(row.gameObject(), "AppItem" + std::to_string(index), Anchor::Right, {-16, 0},
                       {buttonWidth, rowHeight - 50.0f});
    Plate(get, buttonColor, (rowHeight - 50.0f) * 0.5f);
    auto& button = get.gameObject().AddComponent<UIButton>();
    // The button owns the action from here on. An item may come without one, and calling an empty
    // std::function would throw.
    button.onClick = [action = std::move(item.btnAction)](std::string_view) {
        if (action) action();
    };
    UIRect& caption =
        Node(get.gameObject(), "Caption", Anchor::Center, {}, {buttonWidth - 30.0f, rowHeight - 70.0f});
    Text(caption, buttonCaption, textSize * 0.9f, TextAlign::Center);

    rows_.emplace_back(&row.gameObject());
    buttons_.emplace_back(&get.gameObject());
    names_.push_back(item.appName);
    Resize();
}

void UIAppList::Resize() {
    if (UIRect* content = Content()) {
        const auto rows = static_cast<float>(rows_.size());
        // There is one gap fewer than rows: three default rows give 3 * 170 + 2 * 18 = 546.
        content->size.y = rows > 0.0f ? rows * rowHeight + (rows - 1.0f) * rowGap : 0.0f;
    }
}

}  // namespace lanehop
