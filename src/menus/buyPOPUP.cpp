#include "menus/buyPOPUP.h"

#include <string>

#include "core/Purchases.h"
#include "core/TotalCoins.h"
#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/Playerselection.h"
#include "menus/SoundController.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}
}  // namespace

void buyPOPUP::OnEnable() {
    if (UILabel* label = costText.get()) label->text = std::to_string(PlayerCost);
}

void buyPOPUP::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) BackToCarousel();
}

void buyPOPUP::OnButtonClick(std::string_view ButtonName) {
    if (ButtonName == "YES") {
        Yes();
    } else if (ButtonName == "NO") {
        No();
    }
}

// The flag goes first and the wallet's durable save carries it with the new balance, so a kill
// never keeps one without the other.
void buyPOPUP::Yes() {
    if (TakeCoins()) {
        const std::string flag = Playerselection::FlagKey(Playerselection::PlayerIndex);
        PrefsStore::SetInt(flag, 1);
        Purchases::Pay("ninja " + std::to_string(Playerselection::PlayerIndex), PlayerCost, flag, 1);
        PanelAnim::Show(SelectBtn.get(), true);
        PanelAnim::Show(BuyBtn.get(), false);
    }
    BackToCarousel();
    Click();
}

void buyPOPUP::No() {
    Click();
    BackToCarousel();
}

// The wallet spends only what leaves its balance at 0 or more; a price below 0 would pay coins out.
bool buyPOPUP::TakeCoins() const {
    const TotalCoins* wallet = TotalCoins::Static;
    const int index = Playerselection::PlayerIndex;
    return wallet && PlayerCost >= 0 && wallet->getCoinCount() - PlayerCost >= 0 && index >= 1 &&
           index < Playerselection::kCharacterCount;
}

// The carousel is on top again, so its swipes and the back key answer for it.
void buyPOPUP::BackToCarousel() {
    PanelAnim::Show(PlayerSelectionMenuParent.get(), true);
    PanelAnim::Show(buyPopUpMenuParent.get(), false);
    MainMenuScreens::currentScreen = MainMenuScreens::MenuScreens::SelectPlayer;
}

}  // namespace lanehop
