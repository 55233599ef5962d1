// GameData: process-wide values that outlive scene reloads and are never saved.
#pragma once

namespace lanehop {

class GameData {
public:
    static inline bool Sound_state = true;     // effects on; loaded from the store by the sound player
    static inline bool Music_state = true;     // background music on
    static inline int Coin_relive = 50;        // price of a continue in coins
    static inline int CurrentScenePlayer = 0;  // chosen chapter index 0..3
    static inline bool PlayAgain = false;      // the next game-scene load starts a run at once
    static inline int restartGameNum = 0;      // restarts in a row
    static inline int clickSelectScene = 0;    // main-menu presses of the chapter map since launch
    static inline bool hasNotification = false;

    // Process start values, for tests that play several "launches" in one process.
    static void ResetToLaunch() {
        Sound_state = true;
        Music_state = true;
        Coin_relive = 50;
        CurrentScenePlayer = 0;
        PlayAgain = false;
        restartGameNum = 0;
        clickSelectScene = 0;
        hasNotification = false;
    }
};

}  // namespace lanehop
