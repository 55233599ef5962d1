// AnimalPoseSet: the poses an AnimalPoser shows, found by the state of its animator (its pose name
// first). The poser only measures, chains, blends and places; a set says what each state looks like.
#pragma once

#include "platform/anim/AnimatorController.h"
#include "runner/AnimalPoser.h"

namespace lanehop {

class AnimalPoseSet {
public:
    // What a pose is worked out from.
    struct Moment {
        const AnimalPoser::Rig& rig;
        float t = 0.0f;        // progress 0..1, or the phase of a loop
        float seconds = 0.0f;  // since the state began
        // Null, or not done yet, while the poser is still measuring the meshes.
        const AnimalPoser::Measures* fit = nullptr;
    };

    virtual ~AnimalPoseSet() = default;

    // A state's pose at a moment of it, written over the rest pose in out.
    virtual void Evaluate(const AnimatorController::State& state, const Moment& moment,
                          AnimalPoser::Pose& out) const = 0;
    // Curled up for the roll, standing where it stood; the poser fits the roll's ball round this.
    virtual void Curl(const Moment& moment, AnimalPoser::Pose& out) const = 0;
    // The last pose of a crash (an AnimalPoser::Measures::Lie), which the poser sets on the ground.
    virtual void Lying(int lie, const Moment& moment, AnimalPoser::Pose& out) const = 0;
};

}  // namespace lanehop
