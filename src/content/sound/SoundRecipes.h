// SoundRecipes: the game's sound effects, each a short recipe of synthesiser voices, found by the clip
// name the scenes and controllers play.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lanehop {

class SoundRecipes {
public:
    // The effect of that name; an empty clip (named as asked) for a name the game does not know.
    static AudioClip Make(std::string_view name);
    static std::vector<std::string_view> Names();
};

}  // namespace lanehop
