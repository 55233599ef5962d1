/*
 * Creates the rects, plates, icons and labels that the menu pages are put together from. Plate and
 * Text add a component to a rect that already exists, while Icon, Pill and Round make a new child
 * through Node. Pill and Round derive their inner sizes from the button's own, so a button scales
 * as a whole. They set no onClick; the caller decides what a press does.
 */
#include "content/ui/MenuWidgets.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

UIRect& MenuWidgets::Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset,
                          Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

UISprite& MenuWidgets::Plate(UIRect& rect, const Color& color, float radius) {
    auto& s = rect.gameObject().AddComponent<UISprite>();
    s.color = color;
    s.cornerRadius = radius;
    return s;
}

UISprite& MenuWidgets::Icon(GameObject& parent, const char* sprite, Anchor anchor, Vector2 offset,
                            float side) {
    // The new object is named after its sprite. The name is built from the pointer, so sprite must
    // not be null here, though Pill accepts a null icon.
    auto& s =
        Node(parent, std::string(sprite), anchor, offset, {side, side}).gameObject().AddComponent<UISprite>();
    s.spriteName = sprite;
    s.preserveAspect = true;
    return s;
}

UILabel& MenuWidgets::Text(UIRect& rect, std::string_view text, float size, TextAlign align, float outline) {
    auto& l = rect.gameObject().AddComponent<UILabel>();
    l.text = text;
    l.fontSize = size;
    l.font = FontStyle::Bold;
    l.align = align;
    l.outlineWidth = outline;
    // The shadow falls straight down by the width of the outline.
    l.shadowOffset = {0.0f, -outline};
    return l;
}

UIButton& MenuWidgets::Pill(GameObject& parent, const char* name, Anchor anchor, Vector2 offset, Vector2 size,
                            const Color& color, const char* icon, std::string_view caption, float textSize) {
    UIRect& rect = Node(parent, name, anchor, offset, size);
    Plate(rect, color, size.y * 0.5f);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    // Worked for 360 by 150 with an icon: the icon is 93 wide from 45, the text starts at 138 and
    // gets 177. Without an icon, a 520 by 150 pill leaves 430 for the text. With an icon the pill
    // must be wider than 1.22 times its height, or no room is left for the caption.
    const float side = size.y * 0.62f;
    float textLeft = size.y * 0.3f;
    if (icon) {
        Icon(rect.gameObject(), icon, Anchor::Left, {size.y * 0.3f, 0.0f}, side);
        textLeft += side;
    }
    const float width = size.x - textLeft - size.y * 0.3f;
    UIRect& text = Node(rect.gameObject(), std::string(name) + "Text", Anchor::Left, {textLeft, 0.0f},
                        {width, size.y * 0.8f});
    Text(text, caption, textSize, TextAlign::Center, textSize * 0.07f);
    return button;
}

UIButton& MenuWidgets::Round(GameObject& parent, const char* name, Anchor anchor, Vector2 offset, float side,
                             const char* icon, std::string_view caption) {
    UIRect& rect = Node(parent, name, anchor, offset, {side, side});
    Plate(rect, kPlate, side * 0.5f);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    Icon(rect.gameObject(), icon, Anchor::Center, {}, side * 0.66f);
    // For a side of 200 the caption box is 250 by 68 and lowered by 72, so it clears the button by
    // 4.
    UIRect& text = Node(rect.gameObject(), std::string(name) + "Text", Anchor::Bottom, {0.0f, -side * 0.36f},
                        {side * 1.25f, side * 0.34f});
    Text(text, caption, side * 0.25f, TextAlign::Center, 3.0f);
    return button;
}

GameObject& MenuWidgets::DialogCard(GameObject& panel, Vector2 size, std::string_view title) {
    // A panel that already has a rect keeps its placement; otherwise it is stretched over its
    // whole parent.
    UIRect* page = panel.GetComponent<UIRect>();
    if (!page) page = &panel.AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    // The dimmer has to be a raycast target, or presses beside the card would reach the menu
    // behind it.
    Plate(*page, kDimmer, 0).raycastTarget = true;
    UIRect& card = Node(panel, panel.name + "Card", Anchor::Center, {}, size);
    Plate(card, kCard, 48);
    UIRect& heading =
        Node(card.gameObject(), panel.name + "Title", Anchor::Top, {0, -40}, {size.x - 80, 150});
    Text(heading, title, 96, TextAlign::Center, 6);
    return card.gameObject();
}

}  // namespace lanehop
