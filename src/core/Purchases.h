// Purchases: the one way a purchase pays, and the purchases of this process for the report. The buyer
// sets the keys of what it bought first (nothing is written to disk yet); Pay then says in the log what
// was bought and which key proves it, and takes the price through the wallet, whose durable save
// carries the purchase's keys and the new balance in one commit. A kill therefore leaves both or
// neither, and the log tells every purchase that may have reached the disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanehop {

class Purchases {
public:
    struct Entry {
        std::string what;
        int price = 0;
        int balanceBefore = 0;
        int balanceAfter = 0;
    };

    // Logs "Purchase: <what> for <price> coins, <proofKey> = <proofValue>" (proofKey holds at least
    // proofValue once the purchase is on disk), then takes the price. The caller has checked that the
    // balance covers it.
    static void Pay(std::string_view what, int price, std::string_view proofKey, int proofValue);

    static const std::vector<Entry>& All();
    static void Reset();
};

}  // namespace lanehop
