// PlayerController: the runner. Its class-wide values are what the rest of the run reads:
// the position published every physics step and the runner's broadcast events.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace lanehop {

using RunnerEvent = Event<const Object*>;

class PlayerController : public Component {
public:
    static inline Vector3 thisPosition{0.0f};

    static inline RunnerEvent switchOnMagnetPower;   // a magnet was picked up: coins widen their box
    static inline RunnerEvent switchOFFMagnetPower;  // the magnet ran out
    static inline RunnerEvent gameEnded;             // every coin removes itself
    static inline RunnerEvent DestroyUpCoins;        // the flight ended: high coin rows go

    static void Raise(RunnerEvent& e, const Object* sender = nullptr) {
        if (e.HasHandlers()) e.Invoke(sender, EventArgs::Empty);
    }
};

}  // namespace lanehop
