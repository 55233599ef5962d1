// ParticleSystem: simple CPU particles drawn as tiny lit-less cubes, all systems together in one
// instanced call. Particles live in world space, so moving the emitter leaves its sparks behind.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace lanehop {

enum class ParticlePreset { CoinSparkle, ProjectileBurst, DebrisChunks };

class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        Vector3 spinAxis{0.0f, 1.0f, 0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        float angle = 0.0f;
    };

    explicit ParticleSystem(int maxParticles = 64);
    ~ParticleSystem() override;

    // Emission: a burst of burstCount when it starts playing, then rate per second while it plays.
    int burstCount = 12;
    float rate = 0.0f;
    float duration = 1.0f;  // emission time; with loop it starts over
    bool loop = false;
    bool playOnAwake = false;

    float startLifetime = 0.6f;
    float lifetimeJitter = 0.2f;  // fraction of the lifetime added or taken at random
    float startSpeed = 4.0f;
    float speedJitter = 0.3f;
    float startSize = 0.15f;
    float endSizeFactor = 0.2f;  // size at the end of life, as a fraction of the start size
    float gravity = 0.0f;        // units per second squared, downwards
    float spread = 180.0f;       // degrees around the emitter's up axis; 180 is every direction
    float spinSpeed = 360.0f;    // degrees per second
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Cubes by default; any mesh works, as long as it is small.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Sets the look and motion of one of the game's effects.
    void ApplyPreset(ParticlePreset preset);
    // Colour and size of a particle now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Awake() override;
    void Update() override;

    static const std::vector<ParticleSystem*>& All();
    // The shared cube and material particles use when none is set.
    static const std::shared_ptr<Mesh>& DefaultMesh();
    static const std::shared_ptr<Material>& DefaultMaterial();

private:
    void Spawn();
    float NextRandom(float min, float max);
    Vector3 RandomDirection(float spreadDegrees);
    float Jitter(float value, float fraction);

    std::vector<Particle> particles_;
    std::size_t capacity_ = 0;
    bool playing_ = false;
    bool registered_ = false;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t rng_ = 1;
};

}  // namespace lanehop
