// Page: a named set of panels that are visible together, as scene data sets it. Switching to a page
// shows its panels and hides every other panel but the ones it ignores (and frozen ones). Names are
// compared exactly, case included.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace lanehop {

class PanelAnim;

struct Page {
    std::string name{};
    std::vector<Handle<PanelAnim>> panels{};
    std::vector<Handle<PanelAnim>> ignoring_panels{};
    bool show_ads = false;  // scene data; nothing reads it
    bool default_page = false;
};

}  // namespace lanehop
