#include "core/TotalCoins.h"

#include <string>

#include "core/PrefsKeys.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void TotalCoins::AddCoins(int amount) {
    PrefsStore::SetInt(PrefsKeys::TotalCoins, getCoinCount() + amount);
    UpdateCoins();
    PrefsStore::Save();
}

void TotalCoins::SubtractCoins(int amount) {
    const int balance = getCoinCount();
    if (balance - amount < 0) return;
    PrefsStore::SetInt(PrefsKeys::TotalCoins, balance - amount);
    UpdateCoins();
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
    if (Static == this) Static = nullptr;
}

}  // namespace lanehop
