// MoreAppsIcons: the icons of the apps the more-apps page lists before any list was downloaded,
// painted in code like the menus' icons, under the sprite names of the built-in list.
#pragma once

namespace lanehop {

class MoreAppsIcons {
public:
    static void Register();
};

}  // namespace lanehop
