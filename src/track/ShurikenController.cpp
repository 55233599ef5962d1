/*
 * Each frame moves and spins the projectile, then casts a ray from its new position. LookAhead
 * stores the accepted hit in a shared field, and HandleHit picks barrel or pot by tag. Breaking
 * one, striking an obstacle, leaving view or reaching the end of its lifetime destroys the
 * projectile.
 */
#include "track/ShurikenController.h"

#include <string>

#include "core/GameController.h"
#include "menus/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace lanehop {

namespace {
bool TagHas(const GameObject& go, const char* word) {
    return go.tag.find(word) != std::string::npos;
}
}  // namespace

void ShurikenController::Start() {
    thisTransform = &transform();
    rotationDirection = Vector3(0.0f, 0.0f, 60.0f);
    // The list is kept between frames, so the casts can reuse its storage.
    hits_.reserve(16);
    Object::Destroy(&gameObject(), kLifetime);
}

void ShurikenController::Update() {
    // A projectile already going away must not move on or break a second target.
    if (gameObject().IsDestroying()) return;
    Transform& t = transform();
    t.Translate(Vec3::forward * (speed * Time::deltaTime), Space::Self);
    t.Rotate(rotationDirection, Space::Self);
    if (LookAhead()) HandleHit(*hit.collider);
}

// The nearest collider ahead, leaving out the projectile itself and colliders the ray starts inside
// (a coin it is passing through must not hide the barrel behind it).
bool ShurikenController::LookAhead() {
    const Vector3 origin = transform().position() + rayOffset;
    Physics::RaycastAll(origin, Vec3::forward, kLookAhead, hits_, Physics::AllLayers);
    for (const RaycastHit& h : hits_) {
        Collider* c = h.collider.get();
        if (!c || h.distance <= 0.0f) continue;
        if (c->transform().IsChildOf(transform())) continue;
        hit = h;
        return true;
    }
    return false;
}

void ShurikenController::HandleHit(Collider& other) {
    GameObject& target = other.gameObject();
    // The tag only has to contain the word, and "Barrel" is tested first. With neither word the
    // projectile flies on.
    if (TagHas(target, "Barrel")) {
        Breaks(target, false);
    } else if (TagHas(target, "Pots")) {
        Breaks(target, true);
    }
}

void ShurikenController::Breaks(GameObject& breakable, bool isPot) {
    GameController* gc = GameController::Static;
    if (isPot) {
        // Stored before the controller is called, because it reads the position to place the
        // debris.
        brokenPot = breakable.transform().position();
        if (gc) gc->GenerateBrokenPots();
    } else {
        brokenBarrrel = breakable.transform().position();
        if (gc) gc->GenerateBrokenBarrel();
    }
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Pot");
    Object::Destroy(&breakable);
    Object::Destroy(&gameObject());
}

void ShurikenController::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !TagHas(*collision.gameObject, "Obstacle")) return;
    if (gameObject().IsDestroying()) return;
    if (particalEffect) {
        // The burst appears 2.5 units back along world z: a hit at z 50 puts it at 47.5.
        const Vector3 at = transform().position() + Vector3(0.0f, 0.0f, -2.5f);
        Object::Destroy(particalEffect->Instantiate(at, Quat::identity), kEffectLifetime);
    }
    Object::Destroy(&gameObject());
}

void ShurikenController::OnBecameInvisible() {
    Object::Destroy(&gameObject());
}

}  // namespace lanehop
