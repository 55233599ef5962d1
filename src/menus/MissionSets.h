// MissionSets: the ten mission sets the missions panel offers one after the other. Each task names
// the saved countdown counter it reads, the target the counter is put at when its set begins, the
// in-run notice flag it arms (none for magnets: that key would be the store's magnet level) and its
// texts. The texts differ slightly between the panel's first display in a scene, each opening and
// the moment the set begins; those differences are the game's own wording and are kept as they are.
#pragma once

#include <array>
#include <string_view>

namespace lanehop {

class MissionSets {
public:
    struct Task {
        std::string_view counter;
        int target = 0;
        std::string_view notice;  // empty: the HUD never announces this task
        std::string_view firstDisplay;
        std::string_view eachOpening;
        std::string_view eachOpeningDone;  // the opening's text once done (only set 1's magnet differs)
        std::string_view begins;           // written by the completion of the set before
    };
    struct Set {
        std::array<Task, 3> tasks;
        int reward = 0;
    };

    static constexpr int kFirst = 1;
    static constexpr int kLast = 10;
    static constexpr int kFinished = kLast + 1;  // "Mission" once every set is done

    static bool IsSet(int number) { return number >= kFirst && number <= kLast; }
    // Set 1..10; nullptr for any other number.
    static const Set* Get(int number);
};

}  // namespace lanehop
