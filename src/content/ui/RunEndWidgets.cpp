/*
 * Creates the nodes of the run-end pages and hangs sprites, labels and buttons on them. Node makes
 * a child object with a placed rect; Plate and Text add a component to a rect they are given, and
 * Icon and Button combine these steps. The returned references are to the live components, so a
 * caller can go on adjusting colours, text or handlers after the call.
 */
#include "content/ui/RunEndWidgets.h"

#include "platform/engine/GameObject.h"

namespace lanehop {

const Color RunEndWidgets::kDimmer = Colors::FromHex(0x05060A, 0.62f);
const Color RunEndWidgets::kCard = Colors::FromHex(0x121624, 0.94f);
const Color RunEndWidgets::kGreen = Colors::FromHex(0x2E9E4F);
const Color RunEndWidgets::kBlue = Colors::FromHex(0x2F6FD8);
const Color RunEndWidgets::kGold = Colors::FromHex(0xFFE27A);

UIRect& RunEndWidgets::Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset,
                            Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

UISprite& RunEndWidgets::Plate(UIRect& rect, const Color& color, float radius) {
    auto& s = rect.gameObject().AddComponent<UISprite>();
    s.color = color;
    s.cornerRadius = radius;
    return s;
}

UISprite& RunEndWidgets::Icon(GameObject& parent, const std::string& name, const char* sprite, Anchor anchor,
                              Vector2 offset, float side) {
    auto& s = Node(parent, name, anchor, offset, {side, side}).gameObject().AddComponent<UISprite>();
    s.spriteName = sprite;
    s.preserveAspect = true;
    return s;
}

UILabel& RunEndWidgets::Text(UIRect& rect, std::string_view text, float size, TextAlign align,
                             float outline) {
    auto& l = rect.gameObject().AddComponent<UILabel>();
    l.text = text;
    l.fontSize = size;
    l.font = FontStyle::Bold;
    l.align = align;
    l.outlineWidth = outline;
    // The shadow drops by the outline's width, so an outline of 0 leaves it with no offset.
    l.shadowOffset = {0.0f, -outline};
    return l;
}

void RunEndWidgets::Dim(GameObject& panel) {
    UIRect* page = panel.GetComponent<UIRect>();
    // A panel that already has a rect keeps its placement; otherwise one is added that fills the
    // parent.
    if (!page) page = &panel.AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    Plate(*page, kDimmer, 0).raycastTarget = true;
}

RunEndWidgets::ButtonParts RunEndWidgets::Button(GameObject& parent, const char* name, Vector2 offset,
                                                 Vector2 size, const Color& color, const char* icon,
                                                 std::string_view caption) {
    UIRect& rect = Node(parent, name, Anchor::Center, offset, size);
    Plate(rect, color, size.y * 0.5f);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    const float iconSide = size.y * 0.62f;
    float textLeft = 30.0f;
    if (icon) {
        Icon(rect.gameObject(), std::string(name) + "Icon", icon, Anchor::Left, {size.y * 0.3f, 0}, iconSide);
        textLeft = size.y * 0.3f + iconSide;
    }
    // The caption gets what is left of the width. On a 600 by 150 button the icon runs from 45 to
    // 138, so the text starts at 138 and is 600 - 138 - 52.5 = 409.5 wide; without an icon it
    // starts at 30 and is 517.5 wide.
    UIRect& text = Node(rect.gameObject(), std::string(name) + "Text", Anchor::Left, {textLeft, 0},
                        {size.x - textLeft - size.y * 0.35f, size.y * 0.75f});
    return {button, Text(text, caption, size.y * 0.45f, TextAlign::Center, 4)};
}

}  // namespace lanehop
