// AppItemLoader: scene data for a cross-promotion list that is there before anything was downloaded:
// each app with its icon (a sprite of the library, by name), its store identifier and its name.
// Whoever fills a list from it removes it once read.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace lanehop {

class AppItemLoader : public Component {
public:
    struct Item {
        std::string iconSprite;
        std::string storeId;
        std::string name;
    };
    std::vector<Item> items;
};

}  // namespace lanehop
