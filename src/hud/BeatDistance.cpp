/*
 * Writes the stored best distance into a label on each enable, so a best saved while the label was
 * hidden appears next time.
 */
#include "hud/BeatDistance.h"

#include <cmath>

#include "core/PrefsKeys.h"
#include "hud/HudDigits.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void BeatDistance::OnEnable() {
    UpdateDistance();
}

void BeatDistance::UpdateDistance() {
    UILabel* label = DistanceLabel.get();
    if (!label) return;
    const float best = PrefsStore::GetFloat(PrefsKeys::BestDistance, PrefsKeys::BestDistanceDefault);
    HudDigits::Buffer buffer;
    // 812.1 is shown as 813, while 812.0 stays 812.
    label->text = HudDigits::Plain(buffer, static_cast<long long>(std::ceil(static_cast<double>(best))));
}

}  // namespace lanehop
