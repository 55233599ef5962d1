/*
 * One purchase path serves all four power-ups: a button name is looked up in a table, its action
 * hands a PowerUp record to Purchase, and the record supplies the saved keys, the growth rule and
 * the widgets. Purchase weighs the saved price and level against the wallet, then calls Buy, opens
 * the not-enough-coins page or shows the power-up as full. The display methods read the saved
 * progress again rather than keep copies, so they must run after the writes they are to show.
 */
#include "menus/StoreMenu.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "core/PrefsKeys.h"
#include "core/Purchases.h"
#include "core/TotalCoins.h"
#include "menus/SoundController.h"
#include "menus/UIAssistant.h"
#include "platform/store/PrefsStore.h"
#include "services/MobileAdsManager.h"

namespace lanehop {

namespace {
namespace K = PrefsKeys;

// Damaged saved values must not wrap round into a cheap price or a weak power-up.
int Saturate(std::int64_t value) {
    // With a 32-bit int, 2147483000 + 1000 becomes 2147483647 instead of a negative number.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Level(std::string_view key) {
    return PrefsStore::GetInt(key, K::UpgradeLevelDefault);
}

void SetText(const Handle<UILabel>& label, std::string_view text) {
    // A handle that yields no label is skipped, so a layout may leave labels out.
    if (UILabel* l = label.get()) l->text = text;
}

void ShowPage(std::string_view name) {
    if (UIAssistant* pages = UIAssistant::main) pages->ShowPage(name);
}
}  // namespace

// The widget fields are pointers to members, resolved with this->* when used, so one static record
// can serve whichever panel instance is running.
const StoreMenu::PowerUp StoreMenu::kMagnet = {.name = "magnet",
                                               .levelKey = K::MagnetPower,
                                               .costKey = K::MagnetCost,
                                               .strengthKey = K::MagnetCountIngame,
                                               .firstPrice = K::MagnetCostDefault,
                                               .strengthDefault = K::MagnetCountIngameDefault,
                                               .doubles = false,
                                               .marks = &StoreMenu::MagnetIndicators,
                                               .costText = &StoreMenu::magnetCostText,
                                               .fullText = &StoreMenu::MagnetFull,
                                               .fullObject = &StoreMenu::MagnetBtn};
// The one record with doubles set, so NextStrength multiplies its strength instead of adding to
// it.
const StoreMenu::PowerUp StoreMenu::kMultiplier = {.name = "multiplier",
                                                   .levelKey = K::Multiplier,
                                                   .costKey = K::MultiplierCost,
                                                   .strengthKey = K::MultiplierCountIngame,
                                                   .firstPrice = K::MultiplierCostDefault,
                                                   .strengthDefault = K::MultiplierCountIngameDefault,
                                                   .doubles = true,
                                                   .marks = &StoreMenu::multiplierIndicators,
                                                   .costText = &StoreMenu::multiplierCostText,
                                                   .fullText = &StoreMenu::MultiplayerFull,
                                                   .fullObject = &StoreMenu::MultiplierBtn};
const StoreMenu::PowerUp StoreMenu::kFly = {.name = "jet-pack",
                                            .levelKey = K::Fly,
                                            .costKey = K::FlyCost,
                                            .strengthKey = K::FlyPowerIngame,
                                            .firstPrice = K::FlyCostDefault,
                                            .strengthDefault = K::FlyPowerIngameDefault,
                                            .doubles = false,
                                            .marks = &StoreMenu::flyIndicators,
                                            .costText = &StoreMenu::flyCostText,
                                            .fullText = &StoreMenu::flyFullText,
                                            .fullObject = &StoreMenu::FlyBtn};
const StoreMenu::PowerUp StoreMenu::kJump = {.name = "jump shoes",
                                             .levelKey = K::Jump,
                                             .costKey = K::JumpCost,
                                             .strengthKey = K::JumpPowerIngame,
                                             .firstPrice = K::JumpCostDefault,
                                             .strengthDefault = K::JumpPowerIngameDefault,
                                             .doubles = false,
                                             .marks = &StoreMenu::jumpIndicators,
                                             .costText = &StoreMenu::jumpCostText,
                                             .fullText = &StoreMenu::jumpFullText,
                                             .fullObject = &StoreMenu::JumpBtn};
const StoreMenu::PowerUp* const StoreMenu::kPowerUps[4] = {&kMagnet, &kMultiplier, &kFly, &kJump};

// Handles and OnButtonClick both search this table, so a new row is recognised and acted on
// without touching either.
const StoreMenu::Button StoreMenu::kButtons[5] = {
    {"BuyMagnet", &StoreMenu::IncraseMagnetPower},
    {"BuyMultiplier", &StoreMenu::IncraseMultipiler},
    {"BuyFlyPower", &StoreMenu::IncreaseFlyPower},
    {"BuyJumpPower", &StoreMenu::IncreaseJumpPower},
    {"Back", &StoreMenu::Back},
};

bool StoreMenu::Handles(std::string_view name) {
    return std::any_of(std::begin(kButtons), std::end(kButtons),
                       [&](const Button& b) { return b.name == name; });
}

void StoreMenu::OnButtonClick(std::string_view name) {
    for (const Button& b : kButtons) {
        if (b.name != name) continue;
        (this->*b.action)();
        // The click sounds after the action whatever its outcome, a refused purchase included.
        if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
        return;
    }
}

void StoreMenu::IncraseMagnetPower() {
    Purchase(kMagnet);
}

void StoreMenu::IncraseMultipiler() {
    Purchase(kMultiplier);
}

void StoreMenu::IncreaseFlyPower() {
    Purchase(kFly);
}

void StoreMenu::IncreaseJumpPower() {
    Purchase(kJump);
}

// Leaves the menu controller's screen as it is.
void StoreMenu::Back() {
    if (MobileAdsManager* ads = MobileAdsManager::main) ads->HideBannerAds();
    ShowPage("MainPanel");
}

// The balance alone is what can be spent (mission rewards are paid into it), and a price below 0
// can only come from damaged progress: spending it would pay coins out.
void StoreMenu::Purchase(const PowerUp& p) {
    // Price and level are read once and passed on to Buy, so the price tested is the price paid
    // even though Buy overwrites the saved one first.
    const int price = PrefsStore::GetInt(p.costKey, p.firstPrice);
    const int level = Level(p.levelKey);
    const TotalCoins* wallet = TotalCoins::Static;
    // With no wallet nothing is affordable, and a power-up that is not yet full then leads to the
    // not-enough-coins page.
    const bool affordable = wallet && price >= 0 && price <= wallet->getCoinCount();
    if (affordable && level < K::UpgradeLevelFull) {
        Buy(p, price, level);
    } else if (level < K::UpgradeLevelFull) {
        // Reached only below the full level, so a full power-up is never answered with a lack of
        // coins, however small the balance.
        ShowPage(kNotEnoughCoinsPage);
    } else {
        ShowFull(p);
    }
    // Both labels are refreshed after each outcome; following a purchase they pick up the raised
    // price and the remaining coins.
    ShowPrice(p);
    ShowBalance();
}

// The coins go last: the wallet saves at once and durably, and that one commit carries the upgrade
// too, so a kill never leaves the coins taken without the upgrade or the upgrade without the coins.
// The price was tested against the balance just before, so the wallet cannot refuse it.
void StoreMenu::Buy(const PowerUp& p, int price, int level) {
    // The sum is made in 64 bits before it is narrowed; a price of 2000 is stored as 3000.
    PrefsStore::SetInt(p.costKey, Saturate(std::int64_t{price} + kPriceStep));
    // The level before the purchase is the index of the new mark: going from level 2 to 3 turns on
    // mark 2, the third one.
    ShowMark(p, level);
    PrefsStore::SetInt(p.strengthKey, NextStrength(p));
    // Purchase has checked that level is below the full level, so adding 1 cannot overflow.
    PrefsStore::SetInt(p.levelKey, level + 1);
    // A magnet bought at level 2 is named "magnet level 3" here.
    Purchases::Pay(std::string(p.name) + " level " + std::to_string(level + 1), price, p.levelKey, level + 1);
    // The last upgrade says so at once rather than showing a price that nothing can be bought for.
    if (level + 1 >= K::UpgradeLevelFull) ShowFull(p);
}

int StoreMenu::NextStrength(const PowerUp& p) {
    const std::int64_t strength = PrefsStore::GetInt(p.strengthKey, p.strengthDefault);
    // A strength of 6 becomes 12 when doubled and 8 otherwise; the 64-bit operand keeps the
    // doubling from overflowing before it is clamped.
    return Saturate(p.doubles ? strength * 2 : strength + 2);
}

void StoreMenu::ShowMark(const PowerUp& p, int index) {
    const std::vector<Handle<GameObject>>& marks = this->*p.marks;
    // A level can exceed the number of marks the scene supplies; the surplus indexes are ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= marks.size()) return;
    if (GameObject* mark = marks[static_cast<std::size_t>(index)].get()) mark->SetActive(true);
}

void StoreMenu::ShowMarks(const PowerUp& p) {
    const int level = Level(p.levelKey);
    // Level 3 turns on marks 0, 1 and 2, and a level of 0 or below turns on none. Marks are only
    // ever turned on, so a lowered level would not hide those already showing.
    for (int i = 0; i < level; ++i) ShowMark(p, i);
}

void StoreMenu::ShowFull(const PowerUp& p) {
    // The object and its label are handled separately, so either works without the other.
    if (GameObject* full = (this->*p.fullObject).get()) full->SetActive(true);
    SetText(this->*p.fullText, kFull);
}

void StoreMenu::ShowPrice(const PowerUp& p) {
    // Falls back to the same first price as Purchase, so the price shown is the price charged.
    SetText(this->*p.costText, std::to_string(PrefsStore::GetInt(p.costKey, p.firstPrice)));
}

void StoreMenu::ShowBalance() {
    // Reads the saved balance, not the wallet object, so the label can be filled while no wallet
    // exists.
    SetText(coinsText, std::to_string(PrefsStore::GetInt(K::TotalCoins, K::TotalCoinsDefault)));
}

void StoreMenu::Start() {
    // Marks follow from the saved level alone, so repeating this in OnEnable gives the same
    // picture.
    for (const PowerUp* p : kPowerUps) ShowMarks(*p);
}

void StoreMenu::OnEnable() {
    for (const PowerUp* p : kPowerUps) ShowPrice(*p);
    for (const PowerUp* p : kPowerUps) ShowMarks(*p);
    for (const PowerUp* p : kPowerUps) {
        // The comparison is >= so that a saved level above the full one still shows as full.
        if (Level(p->levelKey) >= K::UpgradeLevelFull) ShowFull(*p);
    }
    ShowBalance();
}

}  // namespace lanehop
