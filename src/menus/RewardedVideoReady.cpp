/*
 * Polls the ad manager every frame, but touches the objects and the callback only when the reading
 * differs from the stored one.
 */
#include "menus/RewardedVideoReady.h"

#include "services/MobileAdsManager.h"

namespace lanehop {

bool RewardedVideoReady::Ready() {
    const MobileAdsManager* ads = MobileAdsManager::main;
    return ads && (ads->isRewardedAdReady() || ads->IsRewardedAdReady());
}

// Applies even a first reading of false, which Update would take for no change.
void RewardedVideoReady::Start() {
    Apply(Ready());
}

void RewardedVideoReady::Update() {
    const bool now = Ready();
    if (now != ready_) Apply(now);
}

void RewardedVideoReady::Apply(bool ready) {
    ready_ = ready;
    for (Handle<GameObject>& object : shownWhileReady) {
        if (object) object->SetActive(ready);
    }
    if (onChange) onChange(ready);
}

}  // namespace lanehop
