/*
 * Holds the mission sets as one constant table and hands out pointers into it by set number. An
 * entry's place in the table is its number less one, so moving an entry changes the order of play
 * and what a saved set number means. The same counter key comes back in later sets with a new
 * target, such as coins with 3000 in set 1 and 5000 in set 2, so a counter only has meaning
 * together with the current set. Within one set the three counters must differ, because each is
 * put at its own task's target when the set begins.
 */
#include "menus/MissionSets.h"

#include "core/PrefsKeys.h"

namespace lanehop {

namespace {
namespace K = PrefsKeys;
using Task = MissionSets::Task;

// Builds a task whose opening text is the same whether it is done or not, by passing opening
// twice. The values fill Task by position, so their order must follow the order of the fields; all
// the texts have one type, and the compiler would not notice two of them swapped. Set 1's magnet
// task is written out in full because its open text has two blanks after "Collect" and its done
// text has one.
constexpr Task Same(std::string_view counter, int target, std::string_view notice, std::string_view first,
                    std::string_view opening, std::string_view begins) {
    return {counter, target, notice, first, opening, opening, begins};
}

// Stands for "no text" in two places: as a notice it makes MarkTasks pass over the arming, and as
// a "begins" text it fills a field that is not read for set 1.
constexpr std::string_view kNone{};

// Set 1 is begun by the panel's first display, never by a completion, so it has no "begins" texts.
constexpr std::array<MissionSets::Set, MissionSets::kLast> kSets = {{
    {{{Same(K::MissionCoinsCount, 3000, K::CollectCoins, "Collect 3000 coins ", "Collect 3000 coins", kNone),
       {K::MissionMagnetPowerCount, 20, kNone, "Collect  20 Magnet", "Collect  20 Magnet",
        "Collect 20 Magnet", kNone},
       Same(K::MissionJumpCount, 100, K::JumpCount, "Jump 100 times", "Jump 100 times", kNone)}},
     100},
    {{{Same(K::MissionFlyPowerCount, 20, K::FlyPower, "Collect 20 Aircraft Powers",
            "Collect 20 Aircraft Powers", "Collect 20 Aircraft Powers"),
       Same(K::MissionMagnetPowerCount, 30, kNone, "Collect 30 Magnet ", "Collect 30 Magnet ",
            "Collect 30 Magnet "),
       Same(K::MissionCoinsCount, 5000, K::CollectCoins, "Collect 5000 coins", "Collect 5000 coins",
            "Collect 5000 coins")}},
     500},
    {{{Same(K::MissionCoinsCount, 7000, K::CollectCoins, "Collect 7000 coins", "Collect 7000 coins",
            "Collect 7000 coins "),
       Same(K::MissionFlyPowerCount, 30, K::FlyPower, "Collect 30 Aircraft Powers",
            "Collect 30 Aircraft Powers", "Collect 30 Aircraft Powers "),
       Same(K::MissionJumpCount, 300, K::JumpCount, "Jump 300 times", "Jump 300 times", "Jump 300 times")}},
     1000},
    {{{Same(K::MissionFlyPowerCount, 40, K::FlyPower, "Collect 40 Aircraft Powers",
            "Collect 40 Aircraft Powers ", "Collect 40 Aircraft Powers "),
       Same(K::MissionJumpCount, 400, K::JumpCount, "Jump 400 times", "Jump 400 times", "Jump 400 times"),
       Same(K::MissionCoinsCount, 9000, K::CollectCoins, "Collect 9000 coins", "Collect 9000 coins",
            "Collect 9000 Coins")}},
     1500},
    {{{Same(K::MissionMagnetPowerCount, 40, kNone, "Collect 40 Magnet Powers", "Collect 40 Magnet Power",
            "Collect 40 Magnet Power  "),
       Same(K::MissionJumpPowerCount, 20, K::JumpPower, "Collect 20 Jump Powers", "Collect 20 Jump Powers",
            "Collect 20 Jump Power "),
       Same(K::Mission2XPowerCount, 60, K::TwoXPower, "Collect 60 2X Powers", "Collect 60 2X Powers",
            "Collect 60 2X Power ")}},
     2000},
    {{{Same(K::MissionCoinsCount, 12000, K::CollectCoins, "Collect 12000 coins", "Collect 12000 coins",
            "Collect 12000 coins "),
       Same(K::MissionRollSlideCount, 20, K::RollSlide, "Roll/Slide 20 times", "Roll/Slide 20 times",
            "Roll/Slide 20 times "),
       Same(K::MissionJumpPowerCount, 40, K::JumpPower, "Collect 40 Jump Powers", "Collect 40 Jump Power",
            "Collect 40 Jump Power")}},
     2500},
    {{{Same(K::MissionMagnetPowerCount, 60, kNone, "Collect  60 Magnet Powers", "Collect 60 Magnet",
            "Collect 60 Magnet Power"),
       Same(K::MissionFlyPowerCount, 60, K::FlyPower, "Collect 60 Aircraft Powers",
            "Collect 60 Aircraft power", "Collect 60 Aircraft power"),
       Same(K::Mission2XPowerCount, 80, K::TwoXPower, "Collect 80 2X Powers", "Collect 80 2X Power ",
            "Collect 80 2X Power ")}},
     3000},
    {{{Same(K::MissionRollSlideCount, 60, K::RollSlide, "Roll/Slide 60 times", "Roll/Slide 60 times",
            "Roll/Slide 60 times  "),
       Same(K::MissionJumpCount, 500, K::JumpCount, "Jump 500 times", "Jump 500 times", "Jump 500 times"),
       Same(K::MissionCoinsCount, 16000, K::CollectCoins, "Collect 16000 coins", "Collect 16000 coins ",
            "Collect 16000 coins ")}},
     3500},
    {{{Same(K::MissionFlyPowerCount, 50, K::FlyPower, "Collect 50 Aircraft Powers",
            "Collect 50 Aircraft Powers", "Collect 50 Aircraft Powers"),
       Same(K::MissionMagnetPowerCount, 80, kNone, "Collect 80 Magnet Powers", "Collect 80 MagnetPowers",
            "Collect 80 MagnetPowers"),
       Same(K::MissionJumpCount, 700, K::JumpCount, "Jump 700 times", "Jump 700 times", "Jump 700 times")}},
     4000},
    {{{Same(K::MissionCoinsCount, 20000, K::CollectCoins, "Collect 20000 coins", "Collect 20000 coins",
            "Collect 20000 coins "),
       Same(K::MissionRollSlideCount, 80, K::RollSlide, "Roll/Slide 80 times", "Roll/Slide 80 times",
            "Roll/Slide 80 times"),
       Same(K::MissionJumpPowerCount, 60, K::JumpPower, "Collect 60 Jump Powers", "Collect 60 Jump Powers",
            "Collect 60 Jump Powers")}},
     5000},
}};
}  // namespace

// Numbers start at 1 and the table at 0, so set 10 is kSets[9]. The range is tested before the
// index is worked out, so a stored number such as 0 or 11 gives nullptr and not a read outside the
// table. Missions relies on that to tell that no set follows the tenth. The pointer refers to
// constant static data: it stays valid for the whole run and nobody frees it.
const MissionSets::Set* MissionSets::Get(int number) {
    return IsSet(number) ? &kSets[static_cast<std::size_t>(number - kFirst)] : nullptr;
}

}  // namespace lanehop
