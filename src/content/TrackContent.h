// TrackContent: the world blocks of the four chapters, their pools and the chapters' start areas.
// A block's content lies on local z in [0, length]; the run controller turns blocks half a turn,
// so a block placed at z covers [z - length, z] of the track.
#pragma once

#include <string>

namespace lanehop {

struct ChapterTrack {
    const char* world;        // pool and folder name: World1..World4
    const char* blockPrefix;  // template names are prefix + number
    int blockCount;
    float blockLength;
    float startAreaBegin;  // the start area covers [begin, end] of z
    float startAreaEnd;
};

class TrackContent {
public:
    static constexpr int kChapters = 4;
    static constexpr float kGroundWidth = 14.0f;
    static constexpr float kLaneSpacing = 2.5f;

    static const ChapterTrack& Chapter(int index);
    static std::string BlockName(int chapter, int number);
    static std::string BlockPath(int chapter, int number);
    static std::string StartAreaPath(int chapter);

    // Registers every block, pool set-up ("Block/World1" ...) and start area template, the obstacle
    // catalogue, the pickups and the bike road's obstacle groups.
    static void Register();

    // Blocks, start areas and bike road groups built from now on carry only ground and scenery: for
    // checks of the block chain and the runner's motion that must not meet obstacles.
    static inline bool bareBlocks = false;
};

}  // namespace lanehop
