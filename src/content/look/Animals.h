// Animals: builds a runner model (bunny, cat or bear) under a model object whose origin is at the feet,
// facing +z. Every part is a direct child of the model, named as AnimalPoser::kPartNames lists them, so
// game code finds attachment points with model.transform().Find("JetPackMount"). The face (eyes,
// muzzle, nose) is a child of "Head" with its own renderer, so it can wear a material of its own.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "runner/Animal.h"

namespace lanehop {

class GameObject;

class Animals {
public:
    // The eyes, muzzle and nose: a child of "Head" with a renderer of its own.
    static constexpr std::string_view kFaceName = "Face";

    // Measures clothes are fitted to. Head values are in the head part's space (its origin at the
    // neck), body values in the body part's (its origin at the hip pivot).
    struct Fitting {
        Vector3 headCentre{0.0f};
        Vector3 headRadii{1.0f};
        Vector3 eye{0.0f};  // the right (+x) eye on the head's surface
        float eyeSize = 1.0f;
        Vector3 ear{0.0f};  // the right ear's root
        Vector3 bodyCentre{0.0f};
        Vector3 bodyRadii{1.0f};
        Vector3 neck{0.0f};  // where the head hangs
    };
    static Fitting FittingOf(Animal animal);

    // Builds the animal's parts as children of model and adds an AnimalPoser with the animal's poses
    // to it. Meshes and the one material are shared by every model of the same animal alive at the time.
    static void BuildModel(GameObject& model, Animal animal);
};

}  // namespace lanehop
