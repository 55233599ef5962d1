// Animals: builds a runner model (bunny, cat or bear) under a model object whose origin is at the feet,
// facing +z. Every part is a direct child of the model, named as AnimalPoser::kPartNames lists them, so
// game code finds attachment points with model.transform().Find("JetPackMount").
#pragma once

#include "runner/Animal.h"

namespace lanehop {

class GameObject;

class Animals {
public:
    // Builds the animal's parts as children of model and adds an AnimalPoser with the animal's poses
    // to it. Meshes and the one material are shared by every model of the same animal alive at the time.
    static void BuildModel(GameObject& model, Animal animal);
};

}  // namespace lanehop
