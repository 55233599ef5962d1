// EngineSystem: a subsystem (input, physics, animation, audio, rendering, the store) plugged into
// the frame loop. Each hook runs at its fixed place in the frame; the default does nothing.
#pragma once

namespace lanehop {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void ReadInput() {}
    // After the FixedUpdate of one step: move bodies, then deliver triggers and contacts.
    virtual void PhysicsStep() {}
    // After LateUpdate, on game time.
    virtual void Animate(float /*deltaTime*/) {}
    virtual void Visibility() {}
    virtual void Render() {}
    // After deferred destroys, before a scene switch.
    virtual void EndFrame() {}
    // Just before the active scene is torn down.
    virtual void BeforeSceneSwitch() {}
};

}  // namespace lanehop
