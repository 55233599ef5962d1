/*
 * Widens a coin's pick-up box while the magnet is on, and flies the coin to the runner once
 * MoveToPlayer has set its flag. Magnet and game-end events arrive through connections held only
 * while the coin is enabled. The magnet flag is static and shared by the coins, while the box size
 * to return to is kept per coin.
 */
#include "track/coinControl.h"

#include "platform/physics/BoxCollider.h"
#include "runner/PlayerController.h"

namespace lanehop {

void coinControl::OnEnable() {
    thisTrans = &transform();
    box = gameObject().GetComponent<BoxCollider>();
    // Read before Start can widen the box, so that resetSize has a size to go back to.
    if (BoxCollider* b = box.get()) originalScale = b->size();
    magnetOn_.Connect(PlayerController::switchOnMagnetPower,
                      [this](const Object* s, const EventArgs& a) { onMagenetPower(s, a); });
    magnetOff_.Connect(PlayerController::switchOFFMagnetPower,
                       [this](const Object* s, const EventArgs& a) { offMagenetPower(s, a); });
    gameEnd_.Connect(PlayerController::gameEnded,
                     [this](const Object* s, const EventArgs& a) { onGameEnd(s, a); });
}

void coinControl::OnDisable() {
    magnetOn_.Disconnect();
    magnetOff_.Disconnect();
    gameEnd_.Disconnect();
}

void coinControl::Start() {
    // A coin made while the magnet is already on has missed the switch-on event, so it reads the
    // shared flag instead.
    if (isONMagetPower) Widen();
    if (!coinTrans) coinTrans = &transform();
}

void coinControl::Widen() {
    if (BoxCollider* b = box.get()) b->setSize(kMagnetBoxSize);
}

void coinControl::onMagenetPower(const Object*, const EventArgs&) {
    isONMagetPower = true;
    Widen();
}

void coinControl::offMagenetPower(const Object*, const EventArgs&) {
    isONMagetPower = false;
    resetSize();
}

void coinControl::resetSize() {
    if (BoxCollider* b = box.get()) b->setSize(originalScale);
}

void coinControl::onGameEnd(const Object*, const EventArgs&) {
    Object::Destroy(&gameObject());
}

void coinControl::MoveToPlayer() {
    moveToPlayer = true;
    // Gone at once, so the flying coin cannot be touched a second time.
    if (BoxCollider* b = box.get()) {
        b->setEnabled(false);
        Object::Destroy(b);
    }
}

void coinControl::MoveCoinAway() {
    // Stops the flight only; the box removed by MoveToPlayer does not come back.
    moveToPlayer = false;
}

void coinControl::FixedUpdate() {
    if (!moveToPlayer) return;
    Transform& self = thisTrans ? *thisTrans : transform();
    const Vector3 runner = PlayerController::thisPosition;
    const Vector3 target = runner + Vector3(0.0f, 0.0f, 1.0f);
    // At a deltaTime of 0.02 s the step is 80 * 0.02 = 1.6 units.
    self.SetPosition(Vec3::MoveTowards(self.position(), target, kFlySpeed * Time::deltaTime));
    // Measured to the runner, not to the target. The target lies 1 unit from the runner, inside
    // the radius of 4, so reaching it always counts as arrival.
    if (Vec3::Distance(self.position(), runner) < kArriveRadius) {
        moveToPlayer = false;
        Object::Destroy(&gameObject());
    }
}

void coinControl::OnBecameInvisible() {
    Object::Destroy(&gameObject(), 1.0f);
}

}  // namespace lanehop
