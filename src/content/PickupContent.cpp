/*
 * Builds coins, power-ups, coin rows, the projectile and debris in code, registers them as
 * recycled prefabs and hands them to the run controller. Register comes first: it stores the
 * builders by path and sets the shared coin template, which PlaceCoin copies and which is null
 * until then. Fill loads prefabs by those same paths, so a path changed in one has to change in
 * the other. AddCoin and AddPowerUp bypass the registry and build new objects directly, through
 * the same builders the prefabs use.
 */
#include "content/PickupContent.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/TrackContent.h"
#include "content/look/Props.h"
#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "track/AutoMoveAndRotate.h"
#include "track/ShurikenController.h"
#include "track/coinControl.h"

namespace lanehop {

namespace {
struct PowerUp {
    const char* name;
    PropKind look;
    const char* tag;
};

// The name makes the prefab path, while the tag may differ, as with JetPack and FlyMode. Fill also
// loads PowerUps/JetPack by a literal path, so renaming that row means changing it there too. The
// row order is both the index AddPowerUp takes and the order in which Fill appends.
constexpr std::array<PowerUp, PickupContent::kPowerUps> kPowerUpKinds{{
    {"Magnet", PropKind::Magnet, "Magnet"},
    {"Multiplier", PropKind::Multiplier, "Multiplier"},
    {"JumpShoes", PropKind::JumpShoes, "JumpMode"},
    {"JetPack", PropKind::JetPack, "FlyMode"},
    {"ProjectileRefill", PropKind::ProjectileRefill, "Projectile"},
}};

constexpr float kLaneX[3] = {-TrackContent::kLaneSpacing, 0.0f, TrackContent::kLaneSpacing};
constexpr float kCoinSpin = 180.0f;  // degrees per second about the vertical
// A touch a little wider than the coin, so a runner in its lane never slips past it.
const Vector3 kCoinBox{0.9f, 0.9f, 0.9f};
// Pickups are easy to take: the box reaches from the road to above the runner's head.
const Vector3 kPowerUpBox{1.2f, 2.2f, 1.2f};
constexpr float kProjectileSpeed = 45.0f;
// The projectile flies at the runner's chest; its look-ahead ray runs low, through barrels and pots.
const Vector3 kProjectileRay{0.0f, -0.9f, 0.0f};
constexpr float kDebrisFling = 3.0f;
const Prefab* coinTemplate = nullptr;

std::string PathOf(const char* name) {
    return std::string(PickupContent::kFolder) + "/" + name;
}

void BuildCoin(GameObject& coin) {
    coin.tag = "Coin";
    Props::BuildOnRoot(PropKind::Coin, coin);
    auto& box = coin.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.setSize(kCoinBox);
    box.setCenter(Props::Center(PropKind::Coin));
    // The coin turns as it is drawn; its box stays square to the track, so a pick-up does not hang on
    // the angle the coin happens to show.
    if (auto* look = coin.GetComponent<MeshRenderer>()) look->spinDegreesPerSecond = kCoinSpin;
    coin.AddComponent<coinControl>();
}

void BuildPowerUp(const PowerUp& p, GameObject& root) {
    root.tag = p.tag;
    Props::Build(p.look, root);
    auto& box = root.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.setSize(kPowerUpBox);
    // Half the height as centre puts the box's bottom at the root's origin, so it spans 0 to 2.2
    // upward.
    box.setCenter(Vector3(0.0f, kPowerUpBox.y * 0.5f, 0.0f));
}

// Coins along z from local 0, one lane per stretch of the pattern (lane index per coin).
template <std::size_t N>
void BuildRow(GameObject& root, const std::array<int, N>& lanes, float y) {
    for (std::size_t i = 0; i < N; ++i) {
        // With a step of 3, ten coins sit at z 0 to 27. In variant 1 the coin at z 9 is the first
        // in lane 1 and the one at z 18 the first in lane 2.
        PickupContent::AddCoin(
            root, Vector3(kLaneX[lanes[i]], y, PickupContent::kCoinStep * static_cast<float>(i)), true);
    }
}

void BuildCoinRow(int variant, GameObject& root) {
    switch (variant) {
        case 0:
            BuildRow(root, std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.0f);
            break;
        case 1:
            BuildRow(root, std::array<int, 10>{0, 0, 0, 1, 1, 1, 2, 2, 2, 2}, 0.0f);
            break;
        default:
            BuildRow(root, std::array<int, 10>{2, 2, 2, 1, 1, 1, 0, 0, 0, 0}, 0.0f);
            break;
    }
}

// A flight row fills the 80 units to the next one: a lane changes every eight coins.
void BuildFlyRow(int variant, GameObject& root) {
    constexpr int kCoins = 26;
    constexpr int kPatterns[PickupContent::kFlyCoinRows][4] = {
        {1, 0, 1, 2}, {0, 1, 2, 1}, {2, 1, 0, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < kCoins; ++i) {
        // Integer division holds a lane for eight coins: in pattern {1, 0, 1, 2} coins 0 to 7 take
        // lane 1, 8 to 15 lane 0, 16 to 23 lane 1 and the last two lane 2. The final coin sits at
        // z 75, 5 short of the next row. The variant is not clamped, so it must stay below
        // kFlyCoinRows.
        const int lane = kPatterns[variant][(i / 8) % 4];
        PickupContent::AddCoin(
            root, Vector3(kLaneX[lane], 0.0f, PickupContent::kCoinStep * static_cast<float>(i)), true);
    }
}

void BuildProjectile(GameObject& root) {
    Props::BuildOnRoot(PropKind::Projectile, root);
    auto& box = root.AddComponent<BoxCollider>();
    box.setSize(Props::Size(PropKind::Projectile));
    box.setCenter(Props::Center(PropKind::Projectile));
    root.AddComponent<Rigidbody>();
    auto& star = root.AddComponent<ShurikenController>();
    star.speed = kProjectileSpeed;
    star.rayOffset = kProjectileRay;
    // Register adds the burst before the projectile, so this lookup can find it even if the
    // builder runs at registration.
    star.particalEffect = Resources::Load(PathOf("ProjectileBurst"));
}

// Debris chunks fly apart for the second they live.
void BuildDebris(PropKind look, GameObject& root) {
    Props::Build(look, root);
    for (std::size_t i = 0; i < root.childObjectCount(); ++i) {
        GameObject& chunk = root.childObject(i);
        const Vector3 out = chunk.transform().localPosition();
        auto& fling = chunk.AddComponent<AutoMoveAndRotate>();
        // A chunk's offset from the root sets its sideways direction and speed, so farther chunks
        // fly faster: one at x 0.2 and z 0 moves at 0.6 sideways and 1.8 up. The rise ignores the
        // chunk's own height.
        fling.moveUnitsPerSecond = Vector3(out.x, 0.6f, out.z) * kDebrisFling;
        // World space keeps the path straight while the chunk tumbles, since its own axes turn
        // with it.
        fling.moveSpace = Space::World;
        fling.rotateDegreesPerSecond = Vector3(240.0f, 0.0f, 180.0f);
    }
}
}  // namespace

GameObject& PickupContent::AddCoin(GameObject& parent, const Vector3& localPosition, bool active) {
    GameObject* coin = GameObject::Create("Coin", &parent.transform());
    coin->transform().SetLocalPosition(localPosition);
    BuildCoin(*coin);
    if (!active) coin->SetActive(false);
    return *coin;
}

GameObject& PickupContent::PlaceCoin(GameObject& parent, const Vector3& localPosition) {
    GameObject* coin = coinTemplate->Instantiate(Vec3::zero, Quat::identity, &parent.transform());
    coin->name = "Coin";
    // Sets the placement again in the parent's space, so the result does not depend on how
    // Instantiate reads its position and rotation.
    coin->transform().SetLocalPosition(localPosition);
    coin->transform().SetLocalRotation(Quat::identity);
    coin->SetActive(false);
    return *coin;
}

GameObject& PickupContent::AddPowerUp(GameObject& parent, int index, const Vector3& localPosition) {
    // An index outside the table is pulled to the nearest end: -1 gives the magnet and 7 the
    // refill.
    const PowerUp& p = kPowerUpKinds[static_cast<std::size_t>(std::clamp(index, 0, kPowerUps - 1))];
    GameObject* go = GameObject::Create(p.name, &parent.transform());
    go->transform().SetLocalPosition(localPosition);
    BuildPowerUp(p, *go);
    return *go;
}

void PickupContent::Register() {
    // Pickups, coin rows, debris and projectiles come and go all run long: their copies are reused.
    const auto recycled = [](const Prefab& p) { PrefabRegistry::SetRecycled(p, true); };
    coinTemplate = &PrefabRegistry::Register(PathOf("Coin"), BuildCoin);
    recycled(*coinTemplate);
    for (const PowerUp& p : kPowerUpKinds) {
        // The builder can hold p by reference because the table lives as long as the program; the
        // loops below copy i, which is gone once they end.
        recycled(PrefabRegistry::Register(std::string("PowerUps/") + p.name,
                                          [&p](GameObject& root) { BuildPowerUp(p, root); }));
    }
    for (int i = 0; i < kCoinRows; ++i) {
        // Paths count from 1 and variants from 0, so CoinRow1 is variant 0, the straight row in
        // lane 1.
        recycled(PrefabRegistry::Register(PathOf("CoinRow") + std::to_string(i + 1),
                                          [i](GameObject& root) { BuildCoinRow(i, root); }));
    }
    for (int i = 0; i < kFlyCoinRows; ++i) {
        recycled(PrefabRegistry::Register(PathOf("FlyCoins") + std::to_string(i + 1),
                                          [i](GameObject& root) { BuildFlyRow(i, root); }));
    }
    recycled(PrefabRegistry::Register(PathOf("ProjectileBurst"),
                                      [](GameObject& root) { BuildDebris(PropKind::PotDebris, root); }));
    recycled(PrefabRegistry::Register(PathOf("Shuriken"), BuildProjectile));
    recycled(PrefabRegistry::Register(PathOf("BrokenBarrel"),
                                      [](GameObject& root) { BuildDebris(PropKind::BarrelDebris, root); }));
    recycled(PrefabRegistry::Register(PathOf("BrokenPot"),
                                      [](GameObject& root) { BuildDebris(PropKind::PotDebris, root); }));
}

void PickupContent::Fill(GameController& gc) {
    // Appends without clearing, so a second call on the same controller would double the lists.
    for (const PowerUp& p : kPowerUpKinds)
        gc.powerUps.push_back(Resources::Load(std::string("PowerUps/") + p.name));
    for (int i = 0; i < kCoinRows; ++i)
        gc.coins.push_back(Resources::Load(PathOf("CoinRow") + std::to_string(i + 1)));
    for (int i = 0; i < kFlyCoinRows; ++i) {
        gc.coins_FlyMode.push_back(Resources::Load(PathOf("FlyCoins") + std::to_string(i + 1)));
    }
    gc.coinBoostPower = Resources::Load("PowerUps/JetPack");
    gc.Projectile = Resources::Load(PathOf("Shuriken"));
    gc.brokenBarrel = Resources::Load(PathOf("BrokenBarrel"));
    gc.brokenPot = Resources::Load(PathOf("BrokenPot"));
}

}  // namespace lanehop
