// MenuSound: the sound player of the scenes outside a run (the chapter map, the dressing room): every
// effect the buttons ask for by name, two sources for them, and the menu tune looping.
#pragma once

namespace lanehop {

class SoundController;

class MenuSound {
public:
    static SoundController& Build();
};

}  // namespace lanehop
