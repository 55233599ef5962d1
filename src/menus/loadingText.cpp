#include "menus/loadingText.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace lanehop {

void loadingText::Update() {
    if (TextArray.empty()) return;
    const int last = static_cast<int>(TextArray.size()) - 1;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const int shown = std::clamp(static_cast<int>(std::nearbyint(index)), 0, last);
    if (UILabel* label = loading.get()) label->text = TextArray[static_cast<std::size_t>(shown)];
    index += speed * Time::deltaTime;
    if (index > static_cast<float>(last)) index = 0.0f;
}

}  // namespace lanehop
