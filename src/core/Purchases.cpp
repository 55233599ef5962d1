/*
 * Takes the price of a purchase out of the stored balance and keeps an in-memory list of what was
 * paid, with the balance on either side of each payment.
 */
#include "core/Purchases.h"

#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
std::vector<Purchases::Entry>& Book() {
    static std::vector<Purchases::Entry> entries;
    return entries;
}

int Balance() {
    return PrefsStore::GetInt(PrefsKeys::TotalCoins, PrefsKeys::TotalCoinsDefault);
}
}  // namespace

void Purchases::Pay(std::string_view what, int price, std::string_view proofKey, int proofValue) {
    const int before = Balance();
    Debug::Log("Purchase: " + std::string(what) + " for " + std::to_string(price) + " coins, " +
               std::string(proofKey) + " = " + std::to_string(proofValue));
    TotalCoins::StoreChange(-price);
    if (TotalCoins* wallet = TotalCoins::Static) wallet->UpdateCoins();
    // The balance is read again, not computed, since StoreChange stops at 0: with 20 coins and a
    // price of 30 the entry holds 20 and 0.
    Book().push_back(Entry{std::string(what), price, before, Balance()});
}

const std::vector<Purchases::Entry>& Purchases::All() {
    return Book();
}

void Purchases::Reset() {
    Book().clear();
}

}  // namespace lanehop
