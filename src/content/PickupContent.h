// PickupContent: coins, power-ups, the thrown projectile and the debris of barrels and pots, as
// templates, and the run controller's lists of them. Pickups hover where they are placed and face
// -z, the way a runner coming up the world's z sees them.
#pragma once

#include "platform/engine/Math.h"

namespace lanehop {

class GameController;
class GameObject;

class PickupContent {
public:
    static constexpr const char* kFolder = "Pickups";
    static constexpr int kCoinRows = 3;     // rows for the run controller's coin placement
    static constexpr int kFlyCoinRows = 4;  // high rows for jet-pack flight (the last is never drawn)
    static constexpr float kCoinStep = 3.0f;

    static void Register();
    // Power-ups, coin rows, the jet-pack pickup, the projectile and the debris.
    static void Fill(GameController& gc);

    // Power-ups by index in the run controller's list (magnet, multiplier, shoes, jet pack, refill).
    static constexpr int kPowerUps = 5;
    static GameObject& AddPowerUp(GameObject& parent, int index, const Vector3& localPosition);

    // One coin under parent at a local position (switched off when active is false).
    static GameObject& AddCoin(GameObject& parent, const Vector3& localPosition, bool active);
    // A copy of the coin template under parent at a local position, named "Coin" and switched off:
    // a block's coin lines use it, so a recycled block takes its coins from the template's shelf.
    static GameObject& PlaceCoin(GameObject& parent, const Vector3& localPosition);
};

}  // namespace lanehop
