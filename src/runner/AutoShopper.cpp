/*
 * Chooses what to buy from the saved coins, levels and ownership, and turns it into a queue of
 * button presses that is played out one step at a time. Plan fills the queue with one errand,
 * either the missions or the first affordable wish in rotation, and Step works on the front entry
 * until its button is pressed or its scene is active. The dressing room errand is planned in two
 * halves, the second once its scene is up. Saved values are only read here; the presses do the
 * spending. NewVisit must precede Plan on each return to the menu, or the missions check stays
 * used up.
 */
#include "runner/AutoShopper.h"

#include <array>
#include <string>
#include <vector>

#include "core/PrefsKeys.h"
#include "menus/MainMenuScreens.h"
#include "menus/SelectPlayer.h"
#include "menus/Swapper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace K = PrefsKeys;

namespace {
constexpr const char* kGameScene = "GameScene";
constexpr const char* kMapScene = "SelectScene";
// The map's buttons are looked up under this page name too, so a chapter errand needs its scene
// wait between the menu's press and the map's.
constexpr const char* kMenuPage = "MainPanel";
constexpr const char* kRoomScene = "DressUp";
constexpr const char* kRoomPage = "Panel_Main";
constexpr int kCheapestClothes = 100;  // below this nothing in the dressing room is worth the trip
constexpr int kClothesBudget = 1000;   // savings that send the player shopping for clothes
constexpr float kCameraMove = 1.0f;    // the map's camera travelling to the next chapter

// One row ties an upgrade's saved level and price to its store button; firstPrice stands in while
// no price has been saved.
struct Upgrade {
    std::string_view levelKey, costKey;
    int firstPrice;
    const char* button;
};
constexpr std::array<Upgrade, 4> kUpgrades = {{
    {K::MagnetPower, K::MagnetCost, K::MagnetCostDefault, "BuyMagnet"},
    {K::Multiplier, K::MultiplierCost, K::MultiplierCostDefault, "BuyMultiplier"},
    {K::Fly, K::FlyCost, K::FlyCostDefault, "BuyFlyPower"},
    {K::Jump, K::JumpCost, K::JumpCostDefault, "BuyJumpPower"},
}};

int Balance() {
    return PrefsStore::GetInt(K::TotalCoins, K::TotalCoinsDefault);
}
}  // namespace

// Uses the same tests as the planners but builds no steps. Clothes need kClothesBudget here, while
// PlanDressingRoom accepts kCheapestClothes: with a reserve of 100, a balance of 600 leaves 500,
// which is no reason to go to the menu for clothes but enough for a look once there.
bool AutoShopper::Wants() const {
    const int spendable = Balance() - reserve;
    for (const Upgrade& u : kUpgrades) {
        if (PrefsStore::GetInt(u.levelKey, K::UpgradeLevelDefault) < K::UpgradeLevelFull &&
            PrefsStore::GetInt(u.costKey, u.firstPrice) <= spendable)
            return true;
    }
    for (int chapter = 2; chapter <= K::ChapterCount; ++chapter) {
        if (PrefsStore::GetInt(K::Chapter(chapter), K::ChapterDefault) != 0) continue;
        if ((chapter - 1) * MainMenuScreens::kChapterPriceStep <= spendable) return true;
        // Only the first locked chapter counts, as PlanChapter never skips ahead, and later ones
        // cost more.
        break;
    }
    const bool animalLeft =
        PrefsStore::GetInt(K::PlayerCatState, 0) == 0 || PrefsStore::GetInt(K::PlayerBearState, 0) == 0;
    return (animalLeft && spendable >= SelectPlayer::kPlayerPrice) || spendable >= kClothesBudget;
}

void AutoShopper::NewVisit() {
    ++visits_;
    missionsLooked_ = false;
}

// The missions first, every few visits: their finished sets pay as the panel opens.
bool AutoShopper::Plan(float now) {
    if (busy()) return true;
    // The test for a positive missionsEvery also keeps the remainder from dividing by zero. With
    // 2, visits 2, 4 and 6 open the missions, once each because the flag is set before planning.
    if (!missionsLooked_ && missionsEvery > 0 && visits_ % missionsEvery == 0) {
        missionsLooked_ = true;
        PlanMissions();
        Begin(now);
        return true;
    }
    const int spendable = Balance() - reserve;
    // Starts at the wish after the last one planned, so one kind cannot take every errand. With
    // nextWish_ at 1 the order is Chapter, DressingRoom, Upgrade; if DressingRoom is planned,
    // nextWish_ becomes 0.
    for (int tried = 0; tried < static_cast<int>(Wish::Count); ++tried) {
        const auto wish = static_cast<Wish>((nextWish_ + tried) % static_cast<int>(Wish::Count));
        if (PlanWish(wish, spendable)) {
            nextWish_ = (static_cast<int>(wish) + 1) % static_cast<int>(Wish::Count);
            break;
        }
    }
    if (steps_.empty()) return false;
    Begin(now);
    return true;
}

bool AutoShopper::PlanWish(Wish wish, int spendable) {
    switch (wish) {
        case Wish::Upgrade:
            return PlanUpgrade(spendable);
        case Wish::Chapter:
            return PlanChapter(spendable);
        case Wish::DressingRoom:
            return PlanDressingRoom(spendable);
        case Wish::Count:
            break;
    }
    return false;
}

// The cheapest upgrade that is not full yet.
bool AutoShopper::PlanUpgrade(int spendable) {
    const Upgrade* best = nullptr;
    int bestPrice = 0;
    for (const Upgrade& u : kUpgrades) {
        if (PrefsStore::GetInt(u.levelKey, K::UpgradeLevelDefault) >= K::UpgradeLevelFull) continue;
        const int price = PrefsStore::GetInt(u.costKey, u.firstPrice);
        // The strict comparison keeps the earlier table row when two prices are equal.
        if (price <= spendable && (!best || price < bestPrice)) {
            best = &u;
            bestPrice = price;
        }
    }
    if (!best) return false;
    steps_ = {{kMenuPage, "Store", ""}, {"StorePanel", best->button, ""}, {"StorePanel", "CloseStore", ""}};
    return true;
}

// The first chapter still locked, bought on the map (one step right per chapter before it) and then
// played at once.
bool AutoShopper::PlanChapter(int spendable) {
    for (int chapter = 2; chapter <= K::ChapterCount; ++chapter) {
        if (PrefsStore::GetInt(K::Chapter(chapter), K::ChapterDefault) != 0) continue;
        if ((chapter - 1) * MainMenuScreens::kChapterPriceStep > spendable) return false;
        steps_ = {{kMenuPage, "Map", ""}, {"", "", kMapScene}};
        // Chapter 3, for example, costs two price steps and gets two presses to the right. Each
        // adds kCameraMove to the usual gap, so with a pressGap of 0.6 the next press is due 1.6
        // seconds later.
        for (int c = 1; c < chapter; ++c) steps_.push_back({kMenuPage, "RightBtn", "", kCameraMove});
        steps_.push_back({kMenuPage, "Unlock", ""});
        steps_.push_back({kMenuPage, "MapPlay", ""});  // and straight into a run there
        steps_.push_back({"", "", kGameScene});
        return true;
    }
    return false;
}

// An animal still to buy, or now and then a look at the clothes: what is affordable there is seen
// only in the room itself, as a player sees it.
bool AutoShopper::PlanDressingRoom(int spendable) {
    const bool animalToBuy =
        (PrefsStore::GetInt(K::PlayerCatState, 0) == 0 || PrefsStore::GetInt(K::PlayerBearState, 0) == 0) &&
        spendable >= SelectPlayer::kPlayerPrice;
    if (!animalToBuy && spendable < kCheapestClothes) return false;
    steps_ = {{kMenuPage, "DressUp", ""}, {"", "", kRoomScene}};
    // A marker with no button or scene: Step recognises it by its decide flag and plans the
    // purchase then, because BuyClothes reads its prices from the live room.
    steps_.push_back(Action{.page = "", .button = "", .scene = "", .after = 0.0f, .decide = true});
    return true;
}

// In the room: an animal still to buy or the cheapest piece of clothing not owned yet of the animal
// on the stand, taking turns between the two from trip to trip; then back to the menu.
void AutoShopper::DecideInDressingRoom() {
    const int spendable = Balance() - reserve;
    std::deque<Action> next;
    // Empties the queue so that the purchase and the way back go in first; whatever was still
    // waiting is appended behind them at the end.
    steps_.swap(next);
    const bool clothesFirst = roomVisits_++ % 2 == 1;
    // Short-circuiting plans at most one purchase per trip: the second kind is tried only if the
    // first gave nothing. Even trip numbers, counted from 0, try the animal first. If both fail,
    // the steps back to the menu are still queued.
    if (clothesFirst ? !BuyClothes(spendable) && !BuyAnimal(spendable)
                     : !BuyAnimal(spendable) && !BuyClothes(spendable)) {
        Debug::Log("AutoShopper: nothing in the dressing room to afford");
    }
    steps_.push_back({kRoomPage, "BackButton", ""});
    steps_.push_back({"", "", kGameScene});
    for (Action& a : next) steps_.push_back(std::move(a));
}

bool AutoShopper::BuyAnimal(int spendable) {
    if (spendable < SelectPlayer::kPlayerPrice) return false;
    for (int animal : {1, 2}) {
        if (PrefsStore::GetInt(animal == 1 ? K::PlayerCatState : K::PlayerBearState, 0) != 0) continue;
        steps_.push_back({kRoomPage, "Animals/" + std::to_string(animal), ""});
        steps_.push_back({"Panel_BuyPlayer", "BuyPlayer", ""});
        return true;
    }
    return false;
}

bool AutoShopper::BuyClothes(int spendable) {
    const SelectPlayer* room = SelectPlayer::main;
    const Swapper* outfit = room ? room->SwapperOf(room->CurrentPlayer) : nullptr;
    if (!outfit) return false;
    const std::vector<int>* prices[Swapper::kSlots] = {&outfit->CoinOne, &outfit->CoinTwo, &outfit->CoinThree,
                                                       &outfit->CoinFour, &outfit->CoinFive};
    int bestSlot = -1, bestItem = 0, bestPrice = 0;
    for (int slot = 0; slot < Swapper::kSlots; ++slot) {
        const std::vector<int>& list = *prices[slot];
        // Item 0 is never considered, and entries without a positive price are skipped. Among
        // equal prices the first slot and item found wins.
        for (int item = 1; item < static_cast<int>(list.size()); ++item) {
            const int price = list[static_cast<std::size_t>(item)];
            if (price <= 0 || price > spendable) continue;
            if (PrefsStore::GetInt(K::OutfitOwned(outfit->SavePath, slot, item), 0) != 0) continue;
            if (bestSlot < 0 || price < bestPrice) {
                bestSlot = slot;
                bestItem = item;
                bestPrice = price;
            }
        }
    }
    if (bestSlot < 0) return false;
    const int count = outfit->ItemCount(bestSlot);
    const int worn = PrefsStore::GetInt(K::OutfitWorn(outfit->SavePath, bestSlot), 0);
    steps_.push_back({kRoomPage, "Slots/" + std::to_string(bestSlot), ""});
    // Counts the presses forward from the worn item, wrapping past the end. With 5 items, 4 worn
    // and 1 wanted, -3 % 5 is -3 in C++, so adding 5 gives 2 presses: 4 to 0 to 1. An empty list
    // gives none instead of dividing by zero.
    const int nexts = count > 0 ? ((bestItem - worn) % count + count) % count : 0;
    for (int i = 0; i < nexts; ++i) steps_.push_back({"Panel_ClothesList", "ChangeNext", ""});
    steps_.push_back({"Panel_ClothesList", "ClickBuy", ""});
    steps_.push_back({"Panel_ClothesList", "CloseClothes", ""});
    return true;
}

void AutoShopper::PlanMissions() {
    steps_ = {{kMenuPage, "Mission", ""}, {"Mission", "CloseMission", ""}};
}

// The first press also waits a pressGap. The errand is counted when it starts, so one abandoned
// later counts in both totals.
void AutoShopper::Begin(float now) {
    stepSince_ = now;
    nextAt_ = now + pressGap;
    ++errands_;
}

// The message is built before the queue is cleared, since step refers to its front entry.
void AutoShopper::Abandon() {
    const Action& step = steps_.front();
    Debug::Log("AutoShopper: gave up waiting for " +
               (step.page.empty() ? "the scene " + step.scene : step.button + " on " + step.page));
    steps_.clear();
    ++abandoned_;
    // Stranded in another scene, it goes back to the game's menu the short way.
    if (SceneManager::GetActiveScene().name != kGameScene) SceneManager::LoadScene(kGameScene);
}

// Returns true even on the call that finishes or abandons the errand; false comes on the next
// call, when the queue is found empty.
bool AutoShopper::Step(const Press& press, float now) {
    if (steps_.empty()) return false;
    if (now < nextAt_) return true;
    // Checked before the page, because this step's empty page would otherwise be taken for a scene
    // wait.
    if (steps_.front().decide) {
        steps_.pop_front();
        DecideInDressingRoom();
        stepSince_ = now;
        return true;
    }
    const Action& step = steps_.front();
    bool done = false;
    if (step.page.empty()) {
        done = SceneManager::GetActiveScene().name == step.scene;
    } else {
        done = press(step.page, step.button);
    }
    if (done) {
        // Copied out first, as pop_front destroys the entry step refers to.
        const float after = step.after;
        steps_.pop_front();
        // Each step gets its own stepTimeout, counted from the end of the previous step, so the
        // gap before its first try is part of it.
        stepSince_ = now;
        nextAt_ = now + pressGap + after;
    } else if (now - stepSince_ > stepTimeout) {
        Abandon();
    }
    return true;
}

}  // namespace lanehop
