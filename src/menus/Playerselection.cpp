/*
 * Runs a carousel of characters around one shared value, PlayerIndex. Swipes and the "Next" and
 * "Previous" buttons change it, showcarINFO turns it into texts and a play or buy button, and
 * MoveCamera glides toward its position every frame. Ownership is only read here, from saved
 * flags; buying spends nothing in this class, but opens either the purchase pop-up, with the cost
 * handed over, or the page for too few coins.
 */
#include "menus/Playerselection.h"

#include <cmath>

#include "core/TotalCoins.h"
#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/SoundController.h"
#include "menus/buyPOPUP.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}

void SetText(const Handle<UILabel>& label, std::string_view text) {
    if (UILabel* l = label.get()) l->text = text;
}

// Goes through PanelAnim, so an object with a hide clip stays drawn until that clip has ended.
void SetShown(const Handle<GameObject>& object, bool shown) {
    PanelAnim::Show(object.get(), shown);
}
}  // namespace

// The texts are the scene's own, trailing blanks included.
const std::array<Playerselection::Character, Playerselection::kCharacterCount> Playerselection::kCharacters =
    {{
        {"Earth Ninja", "FREE ", "Run", "WITHSTAND 1 HIT", 0, 0},
        {"Sky Ninja", "10000 ", "BUY", "WITHSTAND 2 HITS ", 10000, 1000},
        {"Fire Ninja", "30000 ", "buy", "WITHSTAND 3 HITS ", 30000, 3000},
        {"Water Ninja", "40000 ", "buy", "WITHSTAND 4 HITS ", 40000, 4000},
        {"", "Price  : 50000 ", "buy", nullptr, 50000, 5000},
        {"Name : FFF", "PRice  : 7000 ", "buy", nullptr, 6000, 6000},
    }};

// Index 2 gives "isPlayer2Purchased". A saved purchase is found only under this exact spelling.
std::string Playerselection::FlagKey(int index) {
    return "isPlayer" + std::to_string(index) + "Purchased";
}

bool Playerselection::Owned(int index) {
    // Character 0 is owned without any flag; for the others only a stored 1 counts.
    return index == 0 || PrefsStore::GetInt(FlagKey(index), 0) == 1;
}

// Writes the first character's texts directly and not through showcarINFO, so the play and buy
// buttons keep their scene state until the first move.
void Playerselection::Start() {
    SetText(PlayerNameText, "Earth Ninja");
    SetText(PlayerPriceDisplayText, "FREE ");
    SetText(playOrBuy, kRun);
    SetText(playerDescriptionText, "WITHSTAND 1 HIT ");
    PlayerIndex = 0;
}

void Playerselection::Update() {
    MoveCamera();
    DetectSwipe();
}

void Playerselection::MoveCamera() {
    Transform* cam = playerCamera.get();
    // An index without a camera position leaves the camera where it is.
    if (!cam || PlayerIndex < 0 || static_cast<std::size_t>(PlayerIndex) >= targetPlayerCamPositions.size()) {
        return;
    }
    const Vector3 target = targetPlayerCamPositions[static_cast<std::size_t>(PlayerIndex)];
    // Steps at most speed times frame time and stops on the target without passing it.
    cam->SetLocalPosition(Vec3::MoveTowards(cam->localPosition(), target, playerCamSpeed * Time::deltaTime));
}

void Playerselection::DetectSwipe() {
    const Vector2 pointer(Input::mousePosition.x, Input::mousePosition.y);
    // Only the start of a swipe depends on the screen; once begun, it is followed until it fires
    // or the button is released.
    if (Input::GetMouseButtonDown(0) &&
        MainMenuScreens::currentScreen == MainMenuScreens::MenuScreens::SelectPlayer) {
        startMousePosition = pointer;
        touchStarted = true;
    }
    // The distance counts in any direction, and x alone then picks the side: a drag to the left
    // shows the next character, anything else the previous one.
    if (touchStarted && glm::length(pointer - startMousePosition) > Swipedistance) {
        if (pointer.x < startMousePosition.x) {
            showNextPlayer();
        } else {
            showPreviousPlayer();
        }
        // One press moves one step at most; the next step needs a new press.
        touchStarted = false;
    }
    // Comes after the distance test, so a drag that gets far enough in the frame of its release
    // still counts.
    if (Input::GetMouseButtonUp(0)) touchStarted = false;
}

// Both directions share this timer, and so do the buttons: a "Next" pressed too soon still clicks
// but does not move.
bool Playerselection::SwipeTooSoon() const {
    return Time::timeSinceLevelLoad - lastSwipeTime < kSwipeInterval;
}

void Playerselection::showNextPlayer() {
    if (SwipeTooSoon()) return;
    ++PlayerIndex;
    if (PlayerIndex > static_cast<int>(PlayerMeshObjs.size()) - 1) {
        PlayerIndex = static_cast<int>(targetPlayerCamPositions.size()) - 1;
    }
    lastSwipeTime = Time::timeSinceLevelLoad;
    showcarINFO();
}

void Playerselection::showPreviousPlayer() {
    if (SwipeTooSoon()) return;
    // Stops at the first character and does not wrap round.
    if (--PlayerIndex < 0) PlayerIndex = 0;
    lastSwipeTime = Time::timeSinceLevelLoad;
    showcarINFO();
}

void Playerselection::showcarINFO() {
    // Past the end of the table, the texts and buttons of the character before stay up.
    if (PlayerIndex < 0 || PlayerIndex >= kCharacterCount) return;
    const Character& c = kCharacters[static_cast<std::size_t>(PlayerIndex)];
    // A null name or description leaves its label as it was.
    if (c.name) SetText(PlayerNameText, c.name);
    SetText(PlayerPriceDisplayText, c.price);
    if (c.description) SetText(playerDescriptionText, c.description);
    if (Owned(PlayerIndex)) {
        ShowAction(kRun, true);
    } else {
        ShowAction(c.buyWord, false);
    }
}

// Keeps the two buttons opposite, so play and buy are never both asked to show.
void Playerselection::ShowAction(std::string_view word, bool owned) {
    SetText(playOrBuy, word);
    SetShown(playButton, owned);
    SetShown(buyButton, !owned);
}

void Playerselection::OnButtonClick(std::string_view ButtonName) {
    struct Row {
        std::string_view name;
        void (Playerselection::*action)();
    };
    static const Row kButtons[] = {
        {"Select", &Playerselection::Select},
        {"Back", &Playerselection::Back},
        {"Previous", &Playerselection::showPreviousPlayer},
        {"Next", &Playerselection::showNextPlayer},
        {"Buy", &Playerselection::Buy},
    };
    // The first matching name wins; an unknown name does nothing and makes no sound.
    for (const Row& row : kButtons) {
        if (row.name != ButtonName) continue;
        Click();
        (this->*row.action)();
        return;
    }
}

void Playerselection::Select() {
    SetShown(PlayerSelectionMenu, false);
    SetShown(loadingParent, true);
}

// The menu is on top again, so the back key and the swipes answer for it, not for the carousel.
void Playerselection::Back() {
    SetShown(PlayerSelectionMenu, false);
    SetShown(MainMenuParent, true);
    MainMenuScreens::currentScreen = MainMenuScreens::MenuScreens::MainMenu;
}

void Playerselection::Buy() {
    purchasePlayer();
    // Leaving SelectPlayer also keeps DetectSwipe from starting a new swipe behind the page just
    // opened.
    MainMenuScreens::currentScreen = MainMenuScreens::MenuScreens::UnSufficentCoinsMenu;
}

void Playerselection::purchasePlayer() {
    // Character 0 is free, so there is nothing to buy and the menu stays open.
    if (PlayerIndex < 1 || PlayerIndex >= kCharacterCount) return;
    const Character& c = kCharacters[static_cast<std::size_t>(PlayerIndex)];
    const TotalCoins* wallet = TotalCoins::Static;
    // Without a wallet the balance counts as 0. A balance equal to requiredBalance is enough to go
    // on.
    const int balance = wallet ? wallet->totalCoins : 0;
    if (balance < c.requiredBalance) {
        SetShown(UnsufficentCoinsForPlayerselection, true);
    } else {
        // Set before the pop-up is shown, so the cost is in place when it opens.
        buyPOPUP::PlayerCost = c.charge;
        SetShown(buyPopUp, true);
    }
    SetShown(PlayerSelectionMenu, false);
}

}  // namespace lanehop
