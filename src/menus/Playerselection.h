// Playerselection: the older character carousel of the game scene's menu. Six ninjas stand in a row;
// a swipe or an arrow steps the camera from one to the next, the panel shows the shown one's name,
// price and strength, and its action button runs with an owned ninja or offers a locked one for
// sale. Its choice (PlayerIndex) and the "isPlayer<i>Purchased" flags are the carousel's own.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class Texture;

class Playerselection : public Component {
public:
    // One ninja: the texts it shows and what it costs. A null name or description leaves that text
    // as it is; characters 1 to 4 ask for ten times the balance they charge.
    struct Character {
        const char* name;
        const char* price;
        const char* buyWord;
        const char* description;
        int requiredBalance;
        int charge;
    };
    static constexpr int kCharacterCount = 6;
    static const std::array<Character, kCharacterCount> kCharacters;

    static constexpr std::string_view kRun = "Run";
    static constexpr float kSwipeInterval = 0.3f;  // seconds between two steps at least

    // "isPlayer" + index + "Purchased": 1 once bought.
    static std::string FlagKey(int index);
    static bool Owned(int index);

    // Scene data, in the scene's order.
    Handle<GameObject> buyButton, playButton;
    Handle<GameObject> LevelSelectionParent;  // read by nothing
    Handle<GameObject> buyPopUp, PlayerSelectionMenu, MainMenuParent, UnsufficentCoinsForPlayerselection,
        loadingParent;
    std::vector<std::shared_ptr<Texture>> playerTextures;  // read by nothing
    Handle<UILabel> playOrBuy, playerDescriptionText;
    Handle<Transform> playerCamera;
    std::vector<Vector3> targetPlayerCamPositions;  // local camera position per character
    float playerCamSpeed = 10.0f;                   // units per second
    Vector2 startMousePosition{0.0f};
    bool touchStarted = false;
    float Swipedistance = 20.0f;  // pixels

    static inline int PlayerIndex = 0;

    std::vector<Handle<GameObject>> PlayerMeshObjs;
    Handle<UILabel> PlayerNameText, PlayerPriceDisplayText;
    float lastSwipeTime = 0.0f;  // seconds since the scene loaded

    // "Select", "Back", "Previous", "Next", "Buy"; other names do nothing.
    void OnButtonClick(std::string_view ButtonName);
    void showNextPlayer();
    void showPreviousPlayer();
    void showcarINFO();
    void purchasePlayer();

    void Start() override;
    void Update() override;

private:
    void MoveCamera();
    void DetectSwipe();
    bool SwipeTooSoon() const;
    void ShowAction(std::string_view word, bool owned);
    void Select();
    void Back();
    void Buy();
};

}  // namespace lanehop
