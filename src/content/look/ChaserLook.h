// ChaserLook: the dog that chases the runner, as a low-poly model under a figure object whose origin is
// at the feet, facing +z. The parts are the ones ChaserPoser names (a body with head, four legs and a
// tail on it); meshes and the material are shared through the look library. Renderers only.
#pragma once

namespace lanehop {

class GameObject;

class ChaserLook {
public:
    // Builds the parts as children of figure and adds a ChaserPoser to it; give the figure its
    // Animator before or after.
    static void BuildModel(GameObject& figure);
};

}  // namespace lanehop
