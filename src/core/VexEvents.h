// VexEvents: the game-wide broadcast points through which parts that hold no reference to each
// other meet (ads, menus, HUD, action components). Senders are texts; "" when there is none.
#pragma once

#include <string_view>

#include "platform/engine/Event.h"

namespace lanehop {

using VexEvent = Event<std::string_view>;

class VexEvents {
public:
    static inline VexEvent showVideo;              // continue offer asks for a rewarded video
    static inline VexEvent showAds;                // show an advertisement
    static inline VexEvent CheckIfVideoAvailable;  // continue screen opened
    static inline VexEvent silentScoreUpload;      // best distance shown on the end screen
    static inline VexEvent VexActionCall;          // sender: the name action components match
    static inline VexEvent showRewardedCoinPanel;  // a coin video was watched

    // Raises only when somebody listens, as every raiser in the game does.
    static void Raise(VexEvent& e, std::string_view sender = {}) {
        if (e.HasHandlers()) e.Invoke(sender, EventArgs::Empty);
    }
};

}  // namespace lanehop
