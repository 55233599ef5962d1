/*
 * Checks generated meshes by their geometry rather than by stored vertex lists. The solids run
 * through one parameterised test, which takes a mesh from a Solid, asks IsClosed about its edges,
 * then compares each triangle's winding with its normals and with the direction away from an
 * inside point. Separate tests cover face counts, flat shapes, merging and the memory a finished
 * mesh holds. Triangles are read as consecutive index triples throughout.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

namespace lanehop::test {
namespace {

using Key = std::tuple<long, long, long>;
// Faces with their own normals repeat a corner as separate vertices, so corners are matched by
// position, not index. Rounding to 1/10000 of a unit absorbs float noise: 0.5 and 0.50001 both
// become 5000.
Key Quantise(const Vector3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Every directed edge must be matched by the same edge the other way: a closed, consistently wound surface.
bool IsClosed(const Mesh& m) {
    std::map<std::pair<Key, Key>, int> edges;
    // Writing i + 2 < size, not i < size - 2, keeps the unsigned arithmetic from wrapping when
    // there are fewer than three indices.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key a = Quantise(m.vertices[m.indices[i + e]].position);
            const Key b = Quantise(m.vertices[m.indices[i + (e + 1) % 3]].position);
            // An edge whose two ends round to the same key has no direction to match and is left
            // out.
            if (a != b) ++edges[{a, b}];
        }
    }
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        // Counts must agree too: an edge walked twice one way needs two walks back, as where two
        // solids touch along it.
        if (back == edges.end() || back->second != count) return false;
    }
    // With no edges the loop above finds nothing wrong, so an empty mesh is refused here.
    return !edges.empty();
}

struct Solid {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    // Full width, height and depth of the expected bounds, not half extents.
    Vector3 size;
    // Where "outward" points from, for a face at point p.
    std::function<Vector3(const Vector3&)> inside;
};

// The test log names the case, not the bytes of its functions.
void PrintTo(const Solid& s, std::ostream* os) {
    *os << s.name;
}

Vector3 Origin(const Vector3&) {
    return Vector3(0.0f);
}

class MeshSolids : public ::testing::TestWithParam<Solid> {};

TEST_P(MeshSolids, AreClosedWithOutwardFlatNormalsAndTightBounds) {
    const Solid& s = GetParam();
    const auto mesh = s.make();
    ASSERT_FALSE(mesh->indices.empty());
    EXPECT_TRUE(IsClosed(*mesh)) << s.name;
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const MeshVertex& a = mesh->vertices[mesh->indices[i]];
        const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
        const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
        // The cross product follows the index order, so swapping two corners flips this vector and
        // fails both dot product checks below.
        const Vector3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        const Vector3 centre = (a.position + b.position + c.position) / 3.0f;
        ASSERT_GT(glm::dot(face, a.normal), 0.999f) << s.name << ": flat normal matches the winding";
        // The lit shader lights each vertex, which is each pixel's light only if a face's corners agree.
        ASSERT_TRUE(b.normal == a.normal && c.normal == a.normal) << s.name << ": one normal per face";
        ASSERT_GT(glm::dot(face, centre - s.inside(centre)), 0.0f) << s.name << ": faces point outward";
    }
    EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-4f) << s.name;
    EXPECT_NEAR(mesh->bounds().size().x, s.size.x, 1e-3f) << s.name;
    EXPECT_NEAR(mesh->bounds().size().y, s.size.y, 1e-3f) << s.name;
    EXPECT_NEAR(mesh->bounds().size().z, s.size.z, 1e-3f) << s.name;
}

// Gives the point of the radius 2 ring in the XZ plane nearest to p; the 2 must match the torus
// built below. For p = (2.5, 0, 0) it is (2, 0, 0), so outward is +x. Measured from the origin
// instead, faces round the hole would seem to point inward.
Vector3 TorusCore(const Vector3& p) {
    return glm::normalize(Vector3(p.x, 0.0f, p.z)) * 2.0f;
}

INSTANTIATE_TEST_SUITE_P(
    Builders, MeshSolids,
    ::testing::Values(Solid{"Box", [] { return Mesh::Box(Vector3(1, 2, 3)); }, Vector3(1, 2, 3), Origin},
                      Solid{"RoundedBox", [] { return Mesh::RoundedBox(Vector3(2, 1, 4), 0.2f); },
                            Vector3(2, 1, 4), Origin},
                      Solid{"RoundedBoxBevelTooLarge", [] { return Mesh::RoundedBox(Vector3(1), 5.0f); },
                            Vector3(1), Origin},
                      Solid{"Cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 8); }, Vector3(1, 2, 1),
                            Origin},
                      Solid{"Cone", [] { return Mesh::Cone(1.0f, 3.0f, 6); },
                            Vector3(2, 3, 2 * std::sin(Mathf::PI / 3)), Origin},
                      Solid{"Sphere", [] { return Mesh::Sphere(1.5f, 2); }, Vector3(3), Origin},
                      Solid{"Torus", [] { return Mesh::Torus(2.0f, 0.5f, 12, 6); },
                            Vector3(5, std::sin(Mathf::PI / 3), 5), TorusCore}),
    [](const auto& info) { return info.param.name; });

TEST(MeshBuilders, SphereFaceCountGrowsFourfoldPerSubdivision) {
    EXPECT_EQ(Mesh::Sphere(1, 0)->triangleCount(), 20);
    // Two subdivisions split each of the 20 faces into 4 × 4: 20 × 16 = 320.
    EXPECT_EQ(Mesh::Sphere(1, 2)->triangleCount(), 320);
}

TEST(MeshBuilders, QuadFacesACameraLookingAlongPlusZ) {
    const auto quad = Mesh::Quad(Vector2(2, 1));
    EXPECT_EQ(quad->triangleCount(), 2);
    for (const MeshVertex& v : quad->vertices) EXPECT_EQ(v.normal, Vec3::back);
    const auto plane = Mesh::Plane(Vector2(10, 20), Colors::white, 4);
    // Four segments a side make 16 cells of two triangles each.
    EXPECT_EQ(plane->triangleCount(), 32);
    EXPECT_NEAR(plane->bounds().size().z, 20.0f, 1e-4f);
}

TEST(MeshBuilders, MergePlacesTintsAndKeepsMirroredPartsOutward) {
    const auto box = Mesh::Box(Vector3(1), Colors::FromHex(0x808080));
    // Parts hold raw pointers, so box must outlive the Merge call. The second part's scale of -1
    // in x mirrors it, which reverses the winding unless the merge turns the triangles back.
    const Mesh::Part parts[] = {
        {box.get(), glm::translate(Matrix4x4(1), Vector3(2, 0, 0)), Colors::red},
        {box.get(), glm::scale(glm::translate(Matrix4x4(1), Vector3(-2, 0, 0)), Vector3(-1, 1, 1)),
         Colors::white},
    };
    const auto merged = Mesh::Merge(parts);
    EXPECT_EQ(merged->triangleCount(), 24);
    EXPECT_NEAR(merged->bounds().min().x, -2.5f, 1e-4f);
    EXPECT_NEAR(merged->bounds().max().x, 2.5f, 1e-4f);
    // Tint multiplies the mesh's own colour: grey 128/255 times red keeps the red channel and
    // clears green. Vertex 0 comes from the first part.
    EXPECT_NEAR(merged->vertices[0].color.r, 128.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(merged->vertices[0].color.g, 0.0f, 1e-6f);
    for (std::size_t i = 0; i + 2 < merged->indices.size(); i += 3) {
        const Vector3 a = merged->vertices[merged->indices[i]].position;
        const Vector3 b = merged->vertices[merged->indices[i + 1]].position;
        const Vector3 c = merged->vertices[merged->indices[i + 2]].position;
        const Vector3 centre = (a + b + c) / 3.0f;
        // The parts span 1.5 to 2.5 on either side of x = 0, so the sign of a triangle's centre
        // tells which part it belongs to.
        const Vector3 partCentre(centre.x > 0 ? 2.0f : -2.0f, 0, 0);
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), centre - partCentre), 0.0f);
    }
    EXPECT_NE(merged->id(), box->id());
}

// Meshes are built by appending and then kept for the process: a finished one holds no room it grew
// into, whether merged or built face by face.
TEST(MeshBuilders, AFinishedMeshHoldsNoSpareRoom) {
    const auto ball = Mesh::Sphere(1.0f, 3);
    // An eighth plus 16 is allowed as slack, well below what a vector that doubles as it grows may
    // leave.
    EXPECT_LE(ball->vertices.capacity(), ball->vertices.size() + ball->vertices.size() / 8 + 16);
    EXPECT_LE(ball->indices.capacity(), ball->indices.size() + ball->indices.size() / 8 + 16);
    std::vector<Mesh::Part> parts;
    for (int i = 0; i < 7; ++i) parts.push_back({ball.get(), Matrix4x4(1), Colors::white});
    const auto merged = Mesh::Merge(parts);
    EXPECT_EQ(merged->vertices.size(), 7 * ball->vertices.size());
    // Merging is held to an exact fit, since the parts give the total before anything is copied.
    EXPECT_EQ(merged->vertices.capacity(), merged->vertices.size());
    EXPECT_EQ(merged->indices.capacity(), merged->indices.size());
}

}  // namespace
}  // namespace lanehop::test
