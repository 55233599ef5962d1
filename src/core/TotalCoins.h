// TotalCoins: the coin wallet. The stored "TotalCoins" is the balance; every change is logged as
// "TotalCoins: <before> -> <after>" and then committed to disk at once, so a purchase or a banked
// run survives a kill and the log tells every change that reached the disk.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class TotalCoins : public Component {
public:
    static inline TotalCoins* Static = nullptr;

    Handle<UILabel> TotalCoinstext;  // may be absent
    int totalCoins = 0;              // spendable total: the stored balance

    // balance += amount (a negative amount spends without a test), then refresh.
    void AddCoins(int amount);
    // Spends only when the balance covers it; otherwise nothing changes.
    void SubtractCoins(int amount);
    int getCoinCount() const;
    void UpdateCoins();
    // The one way the balance changes (never below 0), with or without a wallet on screen.
    static void StoreChange(int amount);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace lanehop
