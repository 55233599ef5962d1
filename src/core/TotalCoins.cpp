/*
 * Keeps the coin balance in the preference store and mirrors it in a field and a label. Adding and
 * spending go through StoreChange, which touches the store alone, so UpdateCoins has to run
 * afterwards for the mirror to follow. Start publishes the wallet as Static, and OnDestroy
 * withdraws it.
 */
#include "core/TotalCoins.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/PrefsKeys.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void TotalCoins::AddCoins(int amount) {
    StoreChange(amount);
    UpdateCoins();
}

void TotalCoins::SubtractCoins(int amount) {
    if (getCoinCount() - amount < 0) return;
    StoreChange(-amount);
    UpdateCoins();
}

void TotalCoins::StoreChange(int amount) {
    const int before = PrefsStore::GetInt(PrefsKeys::TotalCoins, PrefsKeys::TotalCoinsDefault);
    // Summed in 64 bits, so a reward on a balance near the int maximum is capped there instead of
    // overflowing.
    const long long sum = static_cast<long long>(before) + amount;
    const int after = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    PrefsStore::SetInt(PrefsKeys::TotalCoins, after);
    Debug::Log("TotalCoins: " + std::to_string(before) + " -> " + std::to_string(after));
    PrefsStore::Save();
}

int TotalCoins::getCoinCount() const {
    return PrefsStore::GetInt(PrefsKeys::TotalCoins, 0);
}

void TotalCoins::UpdateCoins() {
    int balance = getCoinCount();
    if (balance < 0) {
        balance = 0;
        PrefsStore::SetInt(PrefsKeys::TotalCoins, 0);
    }
    // Mission rewards are paid into the balance when a set is completed, so the balance alone is
    // what can be spent; "AddMissionCoins" only remembers the last reward.
    totalCoins = balance;
    if (UILabel* label = TotalCoinstext.get()) label->text = std::to_string(balance);
}

void TotalCoins::OnEnable() {
    UpdateCoins();
}

void TotalCoins::Start() {
    UpdateCoins();
    Static = this;
}

void TotalCoins::OnDestroy() {
    // Another wallet may have taken Static in its own Start by now, and clearing it would cut that
    // one off.
    if (Static == this) Static = nullptr;
}

}  // namespace lanehop
