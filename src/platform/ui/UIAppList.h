// UIAppList: the cross-promotion list widget. It sits on a scroll list's viewport and lays one row
// per item into the viewport's content rect, top down: the icon, the app's name and a button that
// runs the item's action. The content's height follows the rows, so the list scrolls over them.
//
//   UIAppList& list = viewport.AddComponent<UIAppList>();   // viewport: a UIScrollList with a content child
//   list.AddItem({"Puzzle Ponds", icon, [] { OpenStore(); }});
//   list.Clear();
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/ItemContainer.h"

namespace lanehop {

class UIRect;

class UIAppList : public Component {
public:
    float rowHeight = 170.0f;  // reference units
    float rowGap = 18.0f;
    float textSize = 56.0f;
    std::string buttonCaption = "Get";
    Color rowColor = Colors::FromHex(0x2A3150, 0.9f);
    Color buttonColor = Colors::FromHex(0x2E9E4F);
    Color placeholderColor = Colors::FromHex(0x46507A);

    void Clear();
    void AddItem(ItemContainer item);
    std::size_t itemCount() const { return rows_.size(); }
    const std::string& itemName(std::size_t i) const { return names_.at(i); }
    // The row's button (named "AppItem" + index), for tests and the keyboard focus.
    GameObject* itemButton(std::size_t i) const;

private:
    UIRect* Content() const;
    void Resize();

    std::vector<Handle<GameObject>> rows_;
    std::vector<Handle<GameObject>> buttons_;
    std::vector<std::string> names_;
};

}  // namespace lanehop
