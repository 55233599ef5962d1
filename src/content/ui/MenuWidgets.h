// MenuWidgets: the building blocks the menu screens share: a placed rect, a rounded plate, an icon,
// an outlined text and the two kinds of menu button (a pill with icon and caption, a round icon
// button with its caption under it). Texts are bold and outlined, so they read over the 3D menu.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/Canvas2D.h"
#include "platform/render/Color.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

class GameObject;
class UIButton;
class UILabel;
class UISprite;

class MenuWidgets {
public:
    using Anchor = UIRect::Anchor;

    static inline const Color kDimmer = Colors::FromHex(0x05060A, 0.6f);
    static inline const Color kCard = Colors::FromHex(0x121624, 0.92f);
    static inline const Color kPlate = Colors::FromHex(0x121624, 0.72f);
    static inline const Color kGreen = Colors::FromHex(0x2E9E4F);
    static inline const Color kBlue = Colors::FromHex(0x2F6FD8);
    static inline const Color kRed = Colors::FromHex(0xC62828);
    static inline const Color kGold = Colors::FromHex(0xFFE27A);

    static UIRect& Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset,
                        Vector2 size);
    static UISprite& Plate(UIRect& rect, const Color& color, float radius);
    static UISprite& Icon(GameObject& parent, const char* sprite, Anchor anchor, Vector2 offset, float side);
    static UILabel& Text(UIRect& rect, std::string_view text, float size, TextAlign align, float outline);

    // A rounded button named name: its plate, an icon at its left and a caption.
    static UIButton& Pill(GameObject& parent, const char* name, Anchor anchor, Vector2 offset, Vector2 size,
                          const Color& color, const char* icon, std::string_view caption, float textSize);
    // A round button named name with an icon, and its caption under it.
    static UIButton& Round(GameObject& parent, const char* name, Anchor anchor, Vector2 offset, float side,
                           const char* icon, std::string_view caption);

    // A full-window dimmer that takes every press and a card in its middle, in a dialog's panel.
    static GameObject& DialogCard(GameObject& panel, Vector2 size, std::string_view title);
};

}  // namespace lanehop
