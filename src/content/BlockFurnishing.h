// BlockFurnishing: a world block's or a bike-road group's own draw. Each time the stretch is laid it
// draws a layout variant from the game's generator and furnishes its frame with that layout, so every
// laid stretch plays as a freshly built one: at its build, and again whenever a recycled copy is laid
// out anew (its old furnishing went to the parts' shelves when the copy was parked). A copy made
// ahead while a run is set up is left bare until it is first laid, so making it draws nothing.
#pragma once

#include "content/BlockLayouts.h"
#include "platform/engine/Component.h"

namespace lanehop {

class GameObject;

class BlockFurnishing : public Component {
public:
    enum class Stretch { Block, BikeGroup };

    BlockFurnishing();

    Stretch stretch = Stretch::Block;
    int chapter = 0;
    int number = 1;
    float length = 0.0f;
    // What the furnishing goes under: a group's turned frame; unset, the block itself.
    Handle<GameObject> frame;

    // Draws a layout and furnishes the frame with it; nothing for bare blocks (TrackContent).
    void Furnish();
    void OnRespawn() override { Furnish(); }

    // The layout of the last draw.
    const BlockLayout& layout() const { return layout_; }

private:
    // Kept from draw to draw, so a new draw fills the room of the last.
    BlockLayout layout_;
    bool roomKept_ = false;
};

}  // namespace lanehop
