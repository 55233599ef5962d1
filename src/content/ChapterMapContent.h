// ChapterMapContent: the chapter map scene ("SelectScene"): the four chapters as small dioramas of
// their worlds in a row along z, the map camera that travels between them, the video gift and the
// animal to touch, the map's own pages and a second menu controller that sells the chapters.
#pragma once

namespace lanehop {

class ChapterMapContent {
public:
    static constexpr const char* kSceneName = "SelectScene";
    // Addressed by name only: build indices 0 to 2 are the start-up screens' and the game scene's.
    static constexpr int kBuildIndex = -1;
    static constexpr int kChapters = 4;
    static constexpr float kBetweenDistance = 24.0f;  // one diorama's length of road each

    static void Build();
};

}  // namespace lanehop
