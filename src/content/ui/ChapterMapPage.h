// ChapterMapPage: the map's pages: over the 3D map the balance, the way back, the arrows, the lock
// panel with each chapter's price and unlock button, the note that an open chapter is the next run's
// and its Play, which goes straight into a run there behind a loading panel; the video gift's offer, the
// coins it paid and the not-enough-coins note as dialogs.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class MainMenuScreens;
class SelectScene;

class ChapterMapPage {
public:
    static constexpr const char* kBackButton = "BackButton";
    static constexpr const char* kLeftButton = "LeftBtn";
    static constexpr const char* kRightButton = "RightBtn";
    static constexpr const char* kPlayButton = "MapPlay";
    static constexpr const char* kLoading = "loadingParent";

    static void Build(const PageTables::Built& pages, MainMenuScreens& menu, SelectScene& map);
};

}  // namespace lanehop
