/*
 * Fills two labels from the store on each enable, one with the best distance and one with the
 * score multiplier; either label can be missing without holding back the other.
 */
#include "hud/BestDistance.h"

#include <cmath>
#include <string>

#include "core/PrefsKeys.h"
#include "hud/HudDigits.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void BestDistance::OnEnable() {
    UpdateDistance();
}

void BestDistance::UpdateDistance() {
    const float best = PrefsStore::GetFloat(PrefsKeys::BestDistance, PrefsKeys::BestDistanceDefault);
    HudDigits::Buffer buffer;
    if (UILabel* label = DistanceLabel.get()) {
        label->text = HudDigits::Plain(buffer, static_cast<long long>(std::ceil(static_cast<double>(best))));
    }
    if (UILabel* addition = ScoreAddition.get()) {
        const int multiplier =
            PrefsStore::GetInt(PrefsKeys::MultiplierCountIngame, PrefsKeys::MultiplierCountIngameDefault);
        // A stored multiplier of 3 reads "x3"; the buffer is free again because the distance label
        // has been written.
        addition->text = std::string(1, 'x').append(HudDigits::Plain(buffer, multiplier));
    }
}

}  // namespace lanehop
