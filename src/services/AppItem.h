// AppItem: one app of the cross-promotion list, as the descriptor names it: its title ("name"), its
// store package identifier ("pkg") and its icon's file name on the image server ("icon").
#pragma once

#include <string>

namespace lanehop {

struct AppItem {
    std::string AppTitle;
    std::string Id;
    std::string IconUrl;

    bool operator==(const AppItem&) const = default;
};

}  // namespace lanehop
