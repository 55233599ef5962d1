// RunEndWidgets: the building blocks the run-end pages share: a dimmer that takes every press, a
// card, outlined texts that read over the 3D view, icons, and the big rounded buttons whose object
// name is the name the menu controller dispatches.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

class GameObject;

class RunEndWidgets {
public:
    using Anchor = UIRect::Anchor;

    static const Color kDimmer;
    static const Color kCard;
    static const Color kGreen;
    static const Color kBlue;
    static const Color kGold;

    static UIRect& Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset,
                        Vector2 size);
    static UISprite& Plate(UIRect& rect, const Color& color, float radius);
    static UISprite& Icon(GameObject& parent, const std::string& name, const char* sprite, Anchor anchor,
                          Vector2 offset, float side);
    static UILabel& Text(UIRect& rect, std::string_view text, float size, TextAlign align, float outline);
    // The panel's own rect, dimmed; nothing under it reacts while the page is up.
    static void Dim(GameObject& panel);
    struct ButtonParts {
        UIButton& button;
        UILabel& caption;
    };
    // A rounded button of the given size with its caption (and an icon on its left when given).
    static ButtonParts Button(GameObject& parent, const char* name, Vector2 offset, Vector2 size,
                              const Color& color, const char* icon, std::string_view caption);
};

}  // namespace lanehop
