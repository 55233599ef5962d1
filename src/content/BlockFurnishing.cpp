#include "content/BlockFurnishing.h"

#include "content/TrackContent.h"
#include "content/TrackFurnisher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
// Room for the largest draw of a 100-long block: three rows and their pads, a coin pair per gap, two
// markers and a set of breakables.
constexpr std::size_t kRoomRows = 8;
constexpr std::size_t kRoomGaps = 6;
// The parts a furnishing adds under its frame: the obstacle group, a coin pair per gap, the markers
// and the breakables.
constexpr std::size_t kRoomParts = 1 + 2 * kRoomGaps + 2;
}  // namespace

BlockFurnishing::BlockFurnishing() {
    layout_.rows.reserve(kRoomRows);
    layout_.coinPairs.reserve(kRoomGaps);
    layout_.markers.reserve(kRoomGaps);
    layout_.breakables.reserve(2);
}

void BlockFurnishing::Furnish() {
    if (TrackContent::bareBlocks) return;
    GameObject& target = frame ? *frame : gameObject();
    const std::uint64_t variant = BlockLayouts::DrawVariant();
    if (stretch == Stretch::BikeGroup) {
        BlockLayouts::BikeGroup(number, variant, layout_);
    } else {
        BlockLayouts::Block(chapter, number, length, variant, layout_);
    }
    // Room under the frame for the largest furnishing, taken once: a reused block lays out other parts
    // each time.
    if (!roomKept_) {
        target.transform().ReserveChildren(target.transform().childCount() + kRoomParts);
        roomKept_ = true;
    }
    TrackFurnisher::Furnish(target, layout_);
}

}  // namespace lanehop
