/*
 * Simulates short-lived particles on the CPU and lists the systems that have woken up. Play resets
 * the clock and emits a burst; Update then ages and moves the particles, drops the expired ones
 * and emits more while playing. Emission goes through Emit, which enforces the capacity, and
 * Spawn, which draws its variation from the system's own generator. Colour and size are not stored
 * per frame but computed from age on request.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}

std::uint32_t g_nextSeed = 0x9E3779B9u;
}  // namespace

// Effects draw from their own generator, so sparks never shift the game's random sequence.
float ParticleSystem::NextRandom(float min, float max) {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Uses the low 24 bits, which a float holds exactly, so both min and max can be reached.
    return min + (max - min) * static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// A random direction within spread degrees of up (a cone; 180 covers the sphere).
Vector3 ParticleSystem::RandomDirection(float spreadDegrees) {
    const float cosMax = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
    // Picking the height evenly between cos(spread) and 1, rather than picking the angle evenly,
    // spreads directions evenly over the cone instead of crowding them around its axis.
    const float y = NextRandom(cosMax, 1.0f);
    const float a = NextRandom(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return Vector3(r * std::cos(a), y, r * std::sin(a));
}

// A value of 0.6 with fraction 0.2 lands between 0.48 and 0.72.
float ParticleSystem::Jitter(float value, float fraction) {
    return value * (1.0f + NextRandom(-fraction, fraction));
}

ParticleSystem::ParticleSystem(int maxParticles)
    : capacity_(static_cast<std::size_t>(std::max(maxParticles, 1))), rng_(g_nextSeed += 0x6D2B79F5u) {
    // Zero would stay zero through every shift and xor, and the generator would return min
    // forever.
    if (rng_ == 0) rng_ = 1;
    particles_.reserve(capacity_);
}

ParticleSystem::~ParticleSystem() {
    if (!registered_) return;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry();
}

const std::shared_ptr<Mesh>& ParticleSystem::DefaultMesh() {
    static const std::shared_ptr<Mesh> cube = Mesh::Box(Vector3(1.0f));
    return cube;
}

const std::shared_ptr<Material>& ParticleSystem::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(Colors::white);
        m->name = "Particles";
        m->unlit = true;
        m->fog = false;
        m->SetTransparent(true);
        return m;
    }();
    return material;
}

void ParticleSystem::Awake() {
    if (!registered_) {
        Registry().push_back(this);
        registered_ = true;
    }
    if (playOnAwake) Play();
}

// Restarts emission from the beginning, but particles already in flight stay.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Once the system is full the rest of the count is dropped, not queued for later.
    for (int i = 0; i < count && particles_.size() < capacity_; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const Transform& t = transform();
    Particle p;
    p.position = t.position();
    p.velocity = t.rotation() * RandomDirection(spread) * Jitter(startSpeed, speedJitter);
    // The floor keeps the lifetime above zero, since ColorOf and SizeOf divide by it.
    p.lifetime = std::max(0.01f, Jitter(startLifetime, lifetimeJitter));
    p.size = startSize;
    p.spinAxis = RandomDirection(180.0f);
    p.angle = NextRandom(0.0f, 360.0f);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += spinSpeed * dt;
    }
    // Expired particles go before new ones are emitted, which frees their slots in the same frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Comes after the movement, so particles already out finish their lives when emission has
    // stopped.
    if (!playing_) return;
    playTime_ += dt;
    if (rate > 0.0f) {
        // Carries the fraction of a particle over to the next frame. At rate 30 and dt 0.025, the
        // first frame adds 0.75 and emits none; the second reaches 1.5, emits one and keeps 0.5.
        emitCarry_ += rate * dt;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    if (playTime_ >= duration) {
        if (loop) {
            playTime_ = 0.0f;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return glm::mix(startColor, endColor, Mathf::Clamp01(p.age / p.lifetime));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * Mathf::Lerp(1.0f, endSizeFactor, p.age / p.lifetime);
}

// Leaves loop, playOnAwake and the jitter fractions as they were. Live particles take on the new
// colours at once, but keep the speed, start size and lifetime they were spawned with.
void ParticleSystem::ApplyPreset(ParticlePreset preset) {
    switch (preset) {
        case ParticlePreset::CoinSparkle:
            burstCount = 14, rate = 0.0f, duration = 0.5f, startLifetime = 0.45f, startSpeed = 3.5f;
            startSize = 0.18f, endSizeFactor = 0.1f, gravity = 2.0f, spread = 180.0f, spinSpeed = 540.0f;
            startColor = Colors::FromHex(0xFFF6A0), endColor = Colors::FromHex(0xFFB000, 0.0f);
            break;
        case ParticlePreset::ProjectileBurst:
            burstCount = 20, rate = 0.0f, duration = 0.3f, startLifetime = 0.35f, startSpeed = 7.0f;
            startSize = 0.2f, endSizeFactor = 0.3f, gravity = 0.0f, spread = 180.0f, spinSpeed = 720.0f;
            startColor = Colors::FromHex(0xFFFFFF), endColor = Colors::FromHex(0x9AD8FF, 0.0f);
            break;
        case ParticlePreset::DebrisChunks:
            burstCount = 10, rate = 0.0f, duration = 0.2f, startLifetime = 0.9f, startSpeed = 5.0f;
            startSize = 0.35f, endSizeFactor = 0.8f, gravity = 14.0f, spread = 60.0f, spinSpeed = 400.0f;
            startColor = Colors::FromHex(0x9A6B3F), endColor = Colors::FromHex(0x6E4A2A, 1.0f);
            break;
    }
}

}  // namespace lanehop
