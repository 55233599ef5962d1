// AnimalPoses: the runner's poses for one animal, one for each state of the runner's controller,
// found by the state's pose name, or its name when it carries none. How far the ears, tail and limbs
// follow the motion is the animal's own.
#pragma once

#include "runner/Animal.h"
#include "runner/AnimalPoseSet.h"

namespace lanehop {

class AnimalPoses final : public AnimalPoseSet {
public:
    // One set per animal, built on first use and kept.
    static const AnimalPoses& Of(Animal animal);

    void Evaluate(const AnimatorController::State& state, const Moment& moment,
                  AnimalPoser::Pose& out) const override;
    void Curl(const Moment& moment, AnimalPoser::Pose& out) const override;
    void Lying(int lie, const Moment& moment, AnimalPoser::Pose& out) const override;

private:
    explicit AnimalPoses(Animal animal) : animal_(animal) {}

    Animal animal_;
};

}  // namespace lanehop
