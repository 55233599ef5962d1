#include "content/ui/UiArt.h"

#include <future>
#include <mutex>
#include <system_error>

#include "content/ui/HudIcons.h"
#include "content/ui/MainMenuIcons.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MissionIcons.h"
#include "content/ui/PlayerSelectIcons.h"
#include "content/ui/RunEndIcons.h"
#include "content/ui/SplashLogo.h"
#include "content/ui/TutorialIcons.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop {

namespace {
void PaintAll() {
    SplashLogo::Register();  // first: the launch scene is built with it once the window is open
    HudIcons::Register();
    MenuIcons::Register();
    MainMenuIcons::Register();
    MissionIcons::Register();
    PlayerSelectIcons::Register();
    RunEndIcons::Register();
    TutorialIcons::Register();
}

// Made after the sprite library, so destroyed before it: a process that ends early waits here for
// the painter before the library it adds to goes away.
struct Painter {
    std::once_flag started;
    std::future<void> done;
};
}  // namespace

void UiArt::Prepare() {
    UISpriteLibrary::Find("UiArt");  // the library first (see Painter)
    static Painter painter;
    std::call_once(painter.started, [] {
        try {
            painter.done = std::async(std::launch::async, PaintAll);
        } catch (const std::system_error&) {
            // No thread to be had: each scene paints what it needs when it is built.
        }
    });
}

}  // namespace lanehop
