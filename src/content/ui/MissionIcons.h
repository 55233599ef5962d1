// MissionIcons: the missions panel's tick of a done task, drawn in code like the menus' icons and
// registered with the sprite library under the name below.
#pragma once

namespace lanehop {

class MissionIcons {
public:
    static constexpr const char* kTick = "MissionTick";

    // Registers every icon the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
