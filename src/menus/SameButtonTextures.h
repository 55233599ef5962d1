// SameButtonTextures: the pressed and released pictures that buttons of one look share. The last one
// enabled is the class-wide Static; nothing reads the pictures yet.
#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace lanehop {

class Texture;

class SameButtonTextures : public Component {
public:
    static inline SameButtonTextures* Static = nullptr;

    // Scene data.
    std::shared_ptr<Texture> SameButtonDown;
    std::shared_ptr<Texture> SameButtonUp;

    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace lanehop
