// MainMenu: the button handler of the older main-menu panels: play, the chapter map, the store,
// missions, credits, exit, the developer page, sharing and rating. Its one rule: every second and
// fourth trip to the chapter map since launch asks for an ad first.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class MainMenu : public Component {
public:
    static constexpr std::string_view kMapScene = "SelectScene";

    Handle<GameObject> MainMenuParent, StoreMunuParent, loadingParent, exitParent, totalCoinsParent;
    Handle<GameObject> exitButton;  // read by nothing

    void OnButtunClick(std::string_view ButtonName);

    void Start() override;

private:
    void OpenMap();
    static void AskForAd();
    static void Share();
};

}  // namespace lanehop
