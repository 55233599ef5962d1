// Chapter 1, the city street: asphalt with white lines, kerbs and paved walks, rows of buildings with
// windows, street lights, potted trees, benches and hydrants; the alternate set is a park.
#include <array>
#include <cmath>
#include <vector>

#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "content/look/RoadSide.h"
#include "content/look/RoadStyles.h"
#include "content/look/Scenery.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
using Colors::FromHex;

// Length of one ground tile along z. The loops in StreetSide and ParkSide hold matching counts (16
// slabs of 2, 4 lots of 8, 8 lawn stripes of 4), so a change here needs new counts there, or the
// ground would fall short of the tile or run past it.
constexpr float kTile = 32.0f;
constexpr float kWalkTop = 0.15f;  // the pavement and everything beyond the kerb
// Street adds up to 1.2 to this, so fronts stand between 9.0 and 10.2, just beyond the paved walk,
// which ends at 8.6, and the dark strip behind it, which ends at 8.8.
constexpr float kFacade = 9.0f;    // the nearest building fronts

const std::array<Color, 9> kWalls{FromHex(0xF2C6A0), FromHex(0xEDE6D3), FromHex(0xA9D3E8),
                                  FromHex(0xF4A9A0), FromHex(0xBFE0B4), FromHex(0xF7DC8A),
                                  FromHex(0xC9B8E8), FromHex(0xDADADA), FromHex(0xE6A57E)};
const std::array<Color, 5> kAwnings{FromHex(0xE84A4A), FromHex(0x2F9E6A), FromHex(0x2F6FD0),
                                    FromHex(0xF2B330), FromHex(0xF07B2E)};

std::shared_ptr<Texture> WindowTexture() {
    // Two by two window cells of 32 texels: white wall (the tint colours it), framed glass, one blind.
    auto t = std::make_shared<Texture>(64, 64, Colors::white);
    // Cells are numbered row by row, so cell 3 starts at (32, 32). Each window covers x 6 to 25
    // and y 4 to 27 of its cell, which leaves a white margin all round and keeps neighbouring
    // windows apart when the picture repeats.
    for (int cell = 0; cell < 4; ++cell) {
        const int ox = (cell % 2) * 32, oy = (cell / 2) * 32;
        for (int y = 4; y < 28; ++y) {
            for (int x = 6; x < 26; ++x) {
                // Two texels of border plus a bar at x 15 and 16, which splits the glass columns 8
                // to 23 into two panes of seven.
                const bool frame = y < 6 || y > 25 || x < 8 || x > 23 || x == 15 || x == 16;
                // The glass has two blues with a slanted edge between them: integer division moves
                // the edge by one texel every three columns, from y 17 at x 8 to y 22 at x 23.
                Color c = frame ? FromHex(0xB9BCC4)
                                : (y > 17 + (x - 8) / 3 ? FromHex(0x9CC1E6) : FromHex(0x6F92BF));
                // Comes after the glass colour because it replaces both blues: the blind fills y
                // 18 to 25 of the last cell and leaves the frame as it is.
                if (cell == 3 && !frame && y > 17) c = FromHex(0xEADFC4);
                t->SetPixel(ox + x, oy + y, c);
            }
        }
    }
    t->MarkModified();
    return t;
}

std::shared_ptr<Material> WindowMaterial() {
    return LookLibrary::GetMaterial("City/Windows", [] {
        auto m = std::make_shared<Material>(Colors::white);
        m->mainTexture = WindowTexture();
        return m;
    });
}

// Variant 0 is the block, 1 the tower and 2 the wide house; other numbers are clamped to the
// nearest of these. Each variant has its own mesh name, since the three shapes differ in more than
// scale: their window cells differ too.
LookPiece Building(int variant) {
    static const char* const kNames[3] = {"City/BuildingBlock", "City/BuildingTower", "City/BuildingWide"};
    const Vector3 sizes[3] = {{8, 10, 8}, {6, 20, 6}, {12, 6, 8}};
    const Vector2 cells[3] = {{2.0f, 2.5f}, {1.5f, 2.5f}, {2.0f, 3.0f}};
    const int v = std::clamp(variant, 0, 2);
    // The cell size is doubled because the texture holds two windows each way: a 2.0 by 2.5 cell
    // gives 4 by 5 for the whole picture. The lambda captures the local tables by reference, so it
    // may run only while this call lasts.
    return LookPiece{
        LookLibrary::GetMesh(kNames[v], [&] { return MeshKit::Building(sizes[v], cells[v] * 2.0f); }),
        WindowMaterial()};
}

// Unscaled size of the mesh that Building makes for the same variant. The table has to match the
// one there, because PlaceBuilding works out spacing and roof height from these numbers and not
// from the mesh.
Vector3 BuildingSize(int variant) {
    const Vector3 sizes[3] = {{8, 10, 8}, {6, 20, 6}, {12, 6, 8}};
    return sizes[std::clamp(variant, 0, 2)];
}

// The pole stands on y = 0. The lit panel spans y 4.81 to 4.85 and so hangs directly under the
// dark head, whose underside is at 4.85.
LookPiece StreetLamp() {
    // Built for the +x roadside: the arm reaches towards the road (-x).
    return LookKit::Lit(LookLibrary::GetMesh("City/StreetLamp", [] {
        MeshKit k;
        const Color metal = FromHex(0x4B5262), dark = FromHex(0x363B47);
        k.Cylinder(0.16f, 0.5f, 6, Vector3(0, 0.25f, 0), dark);
        k.Cylinder(0.07f, 5.0f, 6, Vector3(0, 2.5f, 0), metal);
        k.Box(Vector3(0.7f, 0.07f, 0.07f), Vector3(-0.35f, 4.95f, 0), metal);
        k.Box(Vector3(0.55f, 0.14f, 0.3f), Vector3(-0.72f, 4.92f, 0), dark);
        k.Box(Vector3(0.45f, 0.04f, 0.22f), Vector3(-0.72f, 4.83f, 0), FromHex(0xFFF2B8));
        return k.Build();
    }));
}

// The trunk starts at 0.55, the top of the pot, and ends inside the crown. The pot is 0.9 wide,
// which is why Furniture puts the centre 0.5 further along and claims 1.0 of the walk.
LookPiece PotTree() {
    return LookKit::Lit(LookLibrary::GetMesh("City/PotTree", [] {
        MeshKit k;
        k.Box(Vector3(0.9f, 0.55f, 0.9f), Vector3(0, 0.275f, 0), FromHex(0xA7ABB2));
        k.Cylinder(0.09f, 1.3f, 5, Vector3(0, 1.2f, 0), FromHex(0x7A5233));
        k.Ball(0.8f, 1, Vector3(0, 2.25f, 0), FromHex(0x5FB34A), Vector3(1.0f, 1.1f, 1.0f));
        return k.Build();
    }));
}

LookPiece Bench() {
    // Seat facing -x, the road from the +x side.
    return LookKit::Lit(LookLibrary::GetMesh("City/Bench", [] {
        MeshKit k;
        const Color wood = FromHex(0xB57B45), iron = FromHex(0x3D4350);
        k.Box(Vector3(0.48f, 0.07f, 1.7f), Vector3(0, 0.48f, 0), wood);
        // Turned by -10 degrees about z, the back rest leans towards +x, away from the road. The
        // seat is 1.7 long, within the 1.8 that Furniture and Park claim for it.
        k.Box(Vector3(0.07f, 0.38f, 1.7f), Vector3(0.24f, 0.78f, 0), wood, Vector3(0, 0, -10));
        for (float z : {-0.72f, 0.72f}) {
            k.Box(Vector3(0.44f, 0.46f, 0.06f), Vector3(0, 0.23f, z), iron);
            k.Box(Vector3(0.06f, 0.5f, 0.06f), Vector3(0.25f, 0.7f, z), iron);
        }
        return k.Build();
    }));
}

LookPiece Hydrant() {
    return LookKit::Lit(LookLibrary::GetMesh("City/Hydrant", [] {
        MeshKit k;
        const Color red = FromHex(0xD9382E);
        k.Cylinder(0.2f, 0.06f, 8, Vector3(0, 0.03f, 0), FromHex(0xA82A22));
        k.Cylinder(0.14f, 0.55f, 8, Vector3(0, 0.33f, 0), red);
        k.Cylinder(0.18f, 0.07f, 8, Vector3(0, 0.6f, 0), red);
        k.Ball(0.15f, 0, Vector3(0, 0.66f, 0), red, Vector3(1, 0.8f, 1));
        // Turned by 90 degrees the cylinder lies along x. It is 0.4 long against a body radius of
        // 0.14, so an outlet sticks out 0.06 on either side.
        k.Cylinder(0.06f, 0.4f, 6, Vector3(0, 0.4f, 0), FromHex(0xE8E4DA), Vector3(0, 0, 90));
        return k.Build();
    }));
}

LookPiece Bin() {
    return LookKit::Lit(LookLibrary::GetMesh("City/Bin", [] {
        MeshKit k;
        k.Cylinder(0.27f, 0.8f, 6, Vector3(0, 0.4f, 0), FromHex(0x3E7D4F));
        k.Cylinder(0.3f, 0.06f, 6, Vector3(0, 0.82f, 0), FromHex(0x2C5C3A));
        return k.Build();
    }));
}

LookPiece Fountain() {
    return LookKit::Lit(LookLibrary::GetMesh("City/Fountain", [] {
        MeshKit k;
        const Color stone = FromHex(0xCFC8BA), water = FromHex(0x6EC6EE);
        k.Cylinder(2.0f, 0.5f, 12, Vector3(0, 0.25f, 0), stone);
        // The disc is centred on the rim's height and 0.04 thick, so its top shows 0.02 above the
        // stone. With both tops at the same height the surfaces would flicker. The upper bowl uses
        // the same offset.
        k.Cylinder(1.8f, 0.04f, 12, Vector3(0, 0.5f, 0), water);
        k.Cylinder(0.25f, 1.2f, 8, Vector3(0, 1.0f, 0), stone);
        k.Frustum(0.3f, 0.85f, 0.3f, 10, Vector3(0, 1.65f, 0), stone);
        k.Cylinder(0.75f, 0.04f, 10, Vector3(0, 1.8f, 0), water);
        k.Cone(0.3f, 0.8f, 8, Vector3(0, 2.2f, 0), FromHex(0xB8E8FA));
        return k.Build();
    }));
}

// Kerb, paved walk in slabs, then the grey lots the buildings stand on.
std::shared_ptr<Mesh> StreetSide() {
    MeshKit k;
    const float h = kTile * 0.5f;
    k.WallX(4.6f, -h, h, 0.0f, kWalkTop, -1.0f, FromHex(0x9EA2AA));
    // The two columns of slabs take opposite colours in each row, which gives a checker. The row
    // count is even, so the pattern carries on unbroken where one tile meets the next.
    for (int j = 0; j < 16; ++j) {
        const float z0 = -h + 2.0f * static_cast<float>(j), z1 = z0 + 2.0f;
        k.Floor(4.6f, 4.9f, z0, z1, kWalkTop, FromHex(0xC9CCD2));
        k.Floor(4.9f, 6.75f, z0, z1, kWalkTop, j % 2 ? FromHex(0xD8D2C6) : FromHex(0xCDC6B9));
        k.Floor(6.75f, 8.6f, z0, z1, kWalkTop, j % 2 ? FromHex(0xCDC6B9) : FromHex(0xD8D2C6));
    }
    for (int j = 0; j < 4; ++j) {
        const float z0 = -h + 8.0f * static_cast<float>(j), z1 = z0 + 8.0f;
        k.Floor(8.6f, 8.8f, z0, z1, kWalkTop, FromHex(0x8F9096));
        k.Floor(8.8f, 32.0f, z0, z1, kWalkTop, FromHex(0xA9A8A4));
        k.Floor(32.0f, 90.0f, z0, z1, kWalkTop, FromHex(0xA2A69C));
    }
    return k.Build();
}

// The park: a gravel path by the kerb and lawn in mown stripes.
std::shared_ptr<Mesh> ParkSide() {
    MeshKit k;
    const float h = kTile * 0.5f;
    k.WallX(4.6f, -h, h, 0.0f, kWalkTop, -1.0f, FromHex(0x9EA2AA));
    // Strips share their edges at 4.9, 6.6 and 40.0, so no gap opens between them. Eight stripes,
    // an even number, keep light and dark alternating from tile to tile.
    for (int j = 0; j < 8; ++j) {
        const float z0 = -h + 4.0f * static_cast<float>(j), z1 = z0 + 4.0f;
        k.Floor(4.6f, 4.9f, z0, z1, kWalkTop, FromHex(0xC9CCD2));
        k.Floor(4.9f, 6.6f, z0, z1, kWalkTop, FromHex(0xDCCFB2));
        k.Floor(6.6f, 40.0f, z0, z1, kWalkTop, j % 2 ? FromHex(0x8ACF66) : FromHex(0x7DC45A));
        k.Floor(40.0f, 90.0f, z0, z1, kWalkTop, FromHex(0x86C062));
    }
    return k.Build();
}

using Side = RoadSide;

// Places the lamps and returns their z positions for Furniture to keep clear of. The first stands
// 2 to 8 into the stretch and the rest follow at 14 to 19: in a stretch from 0 to 32, a start at 5
// and a step of 16 give lamps at 5 and 21. A stretch of 3 or less gets none and the list is empty.
std::vector<float> Lamps(const Side& side) {
    std::vector<float> zs;
    for (float z = side.z0 + side.rng.Range(2.0f, 8.0f); z < side.z1 - 1.0f;
         z += side.rng.Range(14.0f, 19.0f)) {
        LookKit::Place(side.root, "StreetLamp", StreetLamp(), side.At(5.7f, kWalkTop, z), side.Yaw());
        zs.push_back(z);
    }
    return zs;
}

bool NearAny(const std::vector<float>& zs, float z, float gap) {
    for (float v : zs) {
        if (std::abs(v - z) < gap) return true;
    }
    return false;
}

// Each step of the walk gets a position and the room left, and answers with the length it used,
// zero for nothing. The answers must all be float, or the lambda's return type can't be deduced.
void Furniture(const Side& side, const std::vector<float>& lamps) {
    LookKit::Walk(side.rng, side.z0 + 1.0f, side.z1 - 1.0f, 2.0f, 6.0f, [&](float z, float room) {
        const float roll = side.rng.Range(0.0f, 1.0f);
        // A choice that doesn't fit falls through to the later tests. With a roll of 0.5 and room
        // 1.2 the bench is too long, so a hydrant is tried, and if a lamp stands within 1.0 of it,
        // a bin goes there. Rolls from 0.78 up leave a gap.
        if (roll < 0.42f && room > 1.0f) {
            LookKit::Place(side.root, "PotTree", PotTree(), side.At(7.7f, kWalkTop, z + 0.5f), side.Yaw());
            return 1.0f;
        }
        if (roll < 0.62f && room > 1.8f) {
            LookKit::Place(side.root, "Bench", Bench(), side.At(7.9f, kWalkTop, z + 0.9f), side.Yaw());
            return 1.8f;
        }
        if (roll < 0.7f && !NearAny(lamps, z, 1.0f)) {
            LookKit::Place(side.root, "Hydrant", Hydrant(), side.At(5.3f, kWalkTop, z), side.Yaw());
            return 0.5f;
        }
        if (roll < 0.78f) {
            LookKit::Place(side.root, "Bin", Bin(), side.At(8.1f, kWalkTop, z + 0.3f));
            return 0.6f;
        }
        return 0.0f;
    });
}

void Rooftop(const Side& side, const Vector3& centre, const Vector3& size) {
    // Height on which the roof objects rest, measured from the road. Each one below is raised by
    // half its own height, such as 0.8 for the 1.6 tank, because its shape is centred on its
    // position.
    const float roof = size.y + kWalkTop + 0.4f;
    // A quarter of the size either way keeps objects off the edge. In the tightest case, a tower
    // squeezed to a depth of 3.6, the tank reaches 0.9 + 0.8 = 1.7 from the middle, and the wall
    // is at 1.8.
    const float dx = side.rng.Range(-0.25f, 0.25f) * size.x, dz = side.rng.Range(-0.25f, 0.25f) * size.z;
    const float roll = side.rng.Range(0.0f, 1.0f);
    if (roll < 0.35f) {
        LookKit::Place(side.root, "Tank", LookKit::Lit(LookLibrary::Cylinder()),
                       Vector3(centre.x + dx, roof + 0.8f, centre.z + dz), 0.0f, Vector3(1.6f, 1.6f, 1.6f),
                       FromHex(0x9A7A5A));
    } else if (roll < 0.65f) {
        LookKit::Place(side.root, "AirCon", LookKit::Lit(LookLibrary::Box()),
                       Vector3(centre.x + dx, roof + 0.4f, centre.z + dz), 0.0f, Vector3(1.4f, 0.8f, 1.1f),
                       FromHex(0xC3C7CF));
    } else if (roll < 0.8f) {
        LookKit::Place(side.root, "Antenna", LookKit::Lit(LookLibrary::Box()),
                       Vector3(centre.x + dx, roof + 1.5f, centre.z + dz), 0.0f, Vector3(0.1f, 3.0f, 0.1f),
                       FromHex(0x6A6F7A));
    }
}

// One building whose road-facing front stands at distance front from the road's centre.
float PlaceBuilding(const Side& side, int variant, float front, float z, float room, float heightScale) {
    const Vector3 base = BuildingSize(variant);
    // The parapet overhangs the walls by kTrim on each side.
    constexpr float kTrim = 0.15f;
    Vector3 scale{side.rng.Range(0.85f, 1.15f), heightScale, side.rng.Range(0.8f, 1.25f)};
    // Shrinks the depth to what is left, overhangs included. A block 8 deep with room 7 gets at
    // most 6.7 / 8 = 0.84; with room 5 it would need 0.59, so nothing is built and the caller gets
    // zero.
    if (base.z * scale.z + 2.0f * kTrim > room) scale.z = (room - 2.0f * kTrim) / base.z;
    if (scale.z < 0.6f) return 0.0f;
    const Vector3 size = base * scale;
    // Half the scaled width is added to front, so the facade stays on its line however wide the
    // building is. Along z the overhang comes first, then half the depth.
    const Vector3 centre = side.At(front + size.x * 0.5f, kWalkTop, z + kTrim + size.z * 0.5f);
    LookKit::Place(side.root, "Building", Building(variant), centre, 0.0f, scale, side.rng.Pick(kWalls));
    Rooftop(side, centre, size);
    return size.z + 2.0f * kTrim;
}

void Street(const Side& side) {
    LookKit::Walk(side.rng, side.z0, side.z1, 0.3f, 3.5f, [&](float z, float room) {
        const float roll = side.rng.Range(0.0f, 1.0f);
        // Just over half are blocks, a quarter wide houses and a fifth towers. Towers are already
        // 20 high, so their height factor stays lower, giving 14 to 26, while a block ranges from
        // 8 to 19.
        const int variant = roll < 0.55f ? 0 : (roll < 0.8f ? 2 : 1);
        const float front = kFacade + side.rng.Range(0.0f, 1.2f);
        const float height = variant == 1 ? side.rng.Range(0.7f, 1.3f) : side.rng.Range(0.8f, 1.9f);
        const float used = PlaceBuilding(side, variant, front, z, room, height);
        // The test on used comes first, so no awning hangs where PlaceBuilding refused. The awning
        // is 1.2 deep and centred 0.55 before the front, which tucks 0.05 of it into the wall.
        if (used > 0.0f && side.rng.Chance(0.55f)) {
            const Vector3 awning = side.At(front - 0.55f, kWalkTop + 2.7f, z + used * 0.5f);
            // The tilt is multiplied by the side's sign so that the edge over the walk is the
            // lower one on both sides of the road.
            LookKit::PlaceTurned(side.root, "Awning", LookKit::Lit(LookLibrary::Box()), awning,
                                 Vector3(0, 0, side.s * 14.0f), Vector3(1.2f, 0.1f, used * 0.6f),
                                 side.rng.Pick(kAwnings));
        }
        return used;
    });
}

// Background buildings, without the wide variant. CityBlock starts them at 26 behind a street
// because the deepest plot there ends at about 10.2 + 12 * 1.15 = 24.
void Skyline(const Side& side, float nearX, float farX) {
    LookKit::Walk(side.rng, side.z0, side.z1, 2.0f, 12.0f, [&](float z, float room) {
        const int variant = side.rng.Chance(0.7f) ? 1 : 0;
        const float front = side.rng.Range(nearX, farX);
        return PlaceBuilding(side, variant, front, z, room, side.rng.Range(1.0f, 2.1f));
    });
}

void Park(const Side& side) {
    LookKit::Walk(side.rng, side.z0 + 1.0f, side.z1 - 1.0f, 6.0f, 14.0f, [&](float z, float room) {
        if (room < 2.0f) return 0.0f;
        LookKit::Place(side.root, "Bench", Bench(), side.At(6.3f, kWalkTop, z + 0.9f), side.Yaw());
        return 1.8f;
    });
    // Benches and hedges are walked separately and may share the same z. They don't touch, because
    // the benches stay below x 6.7 and the hedges begin at 7.0.
    LookKit::Walk(side.rng, side.z0 + 1.0f, side.z1 - 1.0f, 1.5f, 5.0f, [&](float z, float room) {
        const float length = std::min(side.rng.Range(3.0f, 7.0f), room);
        if (length < 1.5f) return 0.0f;
        LookKit::Place(side.root, "Hedge", LookKit::Lit(LookLibrary::Box()),
                       side.At(7.4f, kWalkTop + 0.45f, z + length * 0.5f), 0.0f, Vector3(0.8f, 0.9f, length),
                       FromHex(0x3F8F3A));
        return length;
    });
    // The length test keeps the centre inside the stretch, as it may lie up to 6 from the middle.
    // The position is drawn even without a fountain, so the random sequence doesn't depend on the
    // outcome.
    const bool fountain = side.rng.Chance(0.6f) && side.z1 - side.z0 > 12.0f;
    const float fz = (side.z0 + side.z1) * 0.5f + side.rng.Range(-6.0f, 6.0f);
    if (fountain) LookKit::Place(side.root, "Fountain", Fountain(), side.At(15.0f, kWalkTop, fz));
    for (float row : {10.5f, 20.0f}) {
        LookKit::Walk(side.rng, side.z0 + 2.0f, side.z1 - 2.0f, 5.0f, 13.0f, [&](float z, float) {
            // The front row leaves out whatever would stand within 4.0 of the fountain along z.
            // The row at 20 lies behind the fountain at 15 and needs no gap.
            if (fountain && std::abs(z - fz) < 4.0f && row < 20.0f) return 0.0f;
            const float x = row + side.rng.Range(-1.0f, 1.0f);
            // The second chance applies to what the first leaves over: 20% flowers, 24% bushes
            // (0.8 * 0.3) and 56% trees.
            if (side.rng.Chance(0.2f)) {
                LookKit::Place(side.root, "Flowers", Scenery::Flowers(), side.At(x, kWalkTop, z),
                               side.rng.Range(0.0f, 360.0f));
                return 1.5f;
            }
            if (side.rng.Chance(0.3f)) {
                const float r = side.rng.Range(0.9f, 1.6f);
                LookKit::Place(side.root, "Bush", LookKit::Lit(LookLibrary::Rock()),
                               side.At(x, kWalkTop + r * 0.3f, z), side.rng.Range(0.0f, 360.0f),
                               Vector3(r * 1.3f, r, r * 1.2f), FromHex(0x4E9E40));
                return 1.5f;
            }
            const float size = side.rng.Range(0.8f, 1.3f);
            LookKit::Place(side.root, "Tree", Scenery::RoundTree(), side.At(x, kWalkTop, z),
                           side.rng.Range(0.0f, 360.0f), Vector3(size),
                           LookKit::Mix(Colors::white, FromHex(0xD8F0A0), side.rng.Range(0.0f, 1.0f)));
            return 2.5f;
        });
    }
}
}  // namespace

GroundTiles Scenery::CityGround(bool alternate) {
    GroundTiles g;
    g.length = kTile;
    g.road = LookKit::Lit(LookLibrary::GetMesh(
        "City/Road", [] { return LookKit::RoadTile(RoadStyles::Of(0), kTile, nullptr); }));
    g.right = LookKit::Lit(LookLibrary::GetMesh("City/Roadside", StreetSide));
    // Both sides have the same kerb and the same height from 4.6 outwards, so lamps and benches
    // placed at kWalkTop rest on either.
    if (alternate) g.right = LookKit::Lit(LookLibrary::GetMesh("City/ParkSide", ParkSide));
    return g;
}

// Both sides draw from the one rng, so an added or moved draw changes everything placed after it.
// Lamps come first because Furniture needs their positions; the park gets lamps too but doesn't
// use the list. The unnamed last flag has no effect here.
void Scenery::CityBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate, bool) {
    for (float s : {-1.0f, 1.0f}) {
        const Side side{root, rng, s, z0, z1};
        const std::vector<float> lamps = Lamps(side);
        if (alternate) {
            Park(side);
            Skyline(side, 34.0f, 55.0f);
            continue;
        }
        Furniture(side, lamps);
        Street(side);
        Skyline(side, 26.0f, 48.0f);
    }
}

// The front wall lies at x = 0 and the body reaches back to -2, so the house's own position marks
// its facade. Door and window parts stand out a few hundredths, which keeps them from flickering
// against the wall.
void Scenery::CityHouse(GameObject& house) {
    auto mesh = LookLibrary::GetMesh("City/House", [] {
        MeshKit k;
        const Color wall = FromHex(0xF6E3C6), roof = FromHex(0xD9553F), trim = FromHex(0xFFFFFF);
        k.Box(Vector3(2.0f, 2.6f, 3.6f), Vector3(-1.0f, 1.3f, 0), wall);
        k.Box(Vector3(2.2f, 0.3f, 3.8f), Vector3(-1.0f, 0.15f, 0), FromHex(0xB7A58C));
        // The roof rests on the walls at 2.6 and rises to 3.9; the chimney ends at 4.1 and so
        // shows above the ridge.
        k.Prism(Vector3(2.5f, 1.3f, 4.0f), Vector3(-1.0f, 3.25f, 0), roof);
        k.Box(Vector3(0.4f, 1.0f, 0.4f), Vector3(-1.5f, 3.6f, -1.0f), FromHex(0xA2493A));
        // Door and window on the +x front, a striped awning over the door.
        k.Box(Vector3(0.08f, 1.6f, 0.9f), Vector3(0.02f, 1.0f, 0.6f), FromHex(0x3F7FC0));
        k.Box(Vector3(0.06f, 0.15f, 1.0f), Vector3(0.03f, 1.85f, 0.6f), trim);
        k.Box(Vector3(0.06f, 0.8f, 0.9f), Vector3(0.02f, 1.5f, -0.9f), FromHex(0x8CC4EE));
        k.Box(Vector3(0.07f, 0.1f, 1.0f), Vector3(0.03f, 1.05f, -0.9f), trim);
        // Four stripes of 0.3 cover z 0 to 1.2, centred on the door at 0.6.
        for (int i = 0; i < 4; ++i) {
            k.Box(Vector3(0.45f, 0.06f, 0.3f), Vector3(0.2f, 2.15f, 0.15f + 0.3f * static_cast<float>(i)),
                  i % 2 ? trim : FromHex(0xE84A4A), Vector3(0, 0, 12));
        }
        k.Box(Vector3(0.5f, 0.45f, 0.5f), Vector3(-0.2f, 0.225f, -1.7f), FromHex(0x9B6B43));
        k.Ball(0.4f, 1, Vector3(-0.2f, 0.75f, -1.7f), FromHex(0x5FB34A));
        return k.Build();
    });
    LookKit::Place(house, "HouseLook", LookKit::Lit(mesh), Vector3(0.0f));
}

}  // namespace lanehop
