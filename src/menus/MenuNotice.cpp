/*
 * Show activates the card and stamps the time; Update measures from that stamp to fade the card
 * and switch it off, so another Show restarts the full wait.
 */
#include "menus/MenuNotice.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

void MenuNotice::Show(std::string_view text) {
    if (UILabel* l = label.get()) l->text = text;
    if (!card) return;
    card->SetActive(true);
    // An earlier fade leaves the alpha low, so it is put back here.
    SetAlpha(1.0f);
    shownAt_ = Time::unscaledTime;
}

bool MenuNotice::shown() const {
    return card && card->activeSelf();
}

void MenuNotice::Update() {
    if (!shown()) return;
    // Negative while at full strength. With 1.6 and 0.4, 1.8 seconds after Show gives 0.2, so the
    // alpha is 0.5.
    const float fading = Time::unscaledTime - shownAt_ - showFor;
    if (fading < 0.0f) return;
    if (fading >= fadeFor) {
        card->SetActive(false);
        return;
    }
    SetAlpha(1.0f - fading / std::max(fadeFor, 1e-3f));
}

void MenuNotice::SetAlpha(float alpha) {
    if (UIRect* r = card->GetComponent<UIRect>()) r->alpha = alpha;
}

}  // namespace lanehop
