// ItemContainer: one entry of a cross-promotion list as the list widget receives it: the app's name,
// its icon and what a press on the entry does.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lanehop {

class Texture;

struct ItemContainer {
    std::string appName;
    std::shared_ptr<Texture> sprite;  // wins over spriteName when set
    std::string spriteName;           // a sprite of the library; neither: the list's placeholder
    std::function<void()> btnAction;
};

}  // namespace lanehop
