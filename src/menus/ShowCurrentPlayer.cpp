/*
 * Awake copies the saved choice into the shared index, and OnEnable hides every model before
 * showing that one, or none when the index is outside the list.
 */
#include "menus/ShowCurrentPlayer.h"

#include "core/GameData.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void ShowCurrentPlayer::Awake() {
    main = this;
    GameData::CurrentScenePlayer = PrefsStore::GetInt(kSelectedPlayer, 0);
}

void ShowCurrentPlayer::OnEnable() {
    for (Handle<GameObject>& player : Players) {
        if (player) player->SetActive(false);
    }
    const int shown = GameData::CurrentScenePlayer;
    if (shown < 0 || static_cast<std::size_t>(shown) >= Players.size()) return;
    if (GameObject* player = Players[static_cast<std::size_t>(shown)].get()) player->SetActive(true);
}

void ShowCurrentPlayer::OnDestroy() {
    // A later instance may already have replaced main.
    if (main == this) main = nullptr;
}

}  // namespace lanehop
