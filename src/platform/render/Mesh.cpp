/*
 * Builds flat-shaded triangle meshes on the CPU and keeps the figures that drawing and culling
 * read from them. The procedural solids all go through AddFace, which appends a polygon's own
 * vertices and a fan of triangles without refreshing anything; each builder therefore ends with
 * MarkModified, which recomputes both boxes and raises the version. Merge skips AddFace and copies
 * finished meshes into a new one. Code that edits the public vectors directly has to make that
 * same closing call, or the boxes and version stay stale.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <utility>

#include "platform/render/GpuReleaseQueue.h"

namespace lanehop {

namespace {
// Starts at 1, so the key MeshRenderer::bounds builds from a mesh's id stays apart from the 0 it
// uses for no mesh.
std::uint64_t g_nextMeshId = 1;
// Relaxed ordering is enough for a count that is only compared with an earlier reading; it does
// not publish the mesh data to another thread.
std::atomic<std::uint64_t> g_shapeChanges{0};

// The ring must not be empty, since the sum is divided by its size.
Vector3 RingCentre(std::span<const Vector3> ring) {
    Vector3 c{0.0f};
    for (const Vector3& p : ring) c += p;
    return c / static_cast<float>(ring.size());
}

// Texture coordinates spread over the face's own rectangle, so a texture covers every face once.
void FaceUvs(std::span<const Vector3> ring, const Vector3& n, std::vector<Vector2>& out) {
    // The first edge sets the u direction, so the first two points must differ and the order of
    // the ring decides how a texture is turned on the face.
    const Vector3 t = glm::normalize(ring[1] - ring[0]);
    const Vector3 b = glm::cross(n, t);
    Vector2 lo{1e30f}, hi{-1e30f};
    out.clear();
    for (const Vector3& p : ring) {
        const Vector2 uv{glm::dot(p - ring[0], t), glm::dot(p - ring[0], b)};
        lo = glm::min(lo, uv);
        hi = glm::max(hi, uv);
        out.push_back(uv);
    }
    // The floor keeps the division below finite when the face has no extent in one direction. A 2
    // by 1 rectangle measured from its corner gives (0,0), (2,0), (2,1), (0,1); divided by the
    // span (2,1) these become the corners of the unit square.
    const Vector2 span = glm::max(hi - lo, Vector2(1e-6f));
    for (Vector2& uv : out) uv = (uv - lo) / span;
}

// Angle 0 lies on +x and a quarter turn on +z.
Vector3 CylinderPoint(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A mesh is built by appending and then kept as it is: the room left by the vectors' growth goes once
// it is finished, unless it is small.
template <class T>
void TrimSlack(std::vector<T>& v) {
    // With 800 elements in room for 1000, the 200 spare exceed 800 / 8 + 16 = 116 and are given
    // back; with 8 in room for 16, the 8 spare stay under 17 and no reallocation is spent on them.
    if (v.capacity() - v.size() > v.size() / 8 + 16) v.shrink_to_fit();
}

// The ring does not repeat its first point: the fan in AddFace closes it, making segments - 2
// triangles.
void AddCap(Mesh& m, float radius, float y, int segments, const Vector3& outward, const Color& color) {
    std::vector<Vector3> ring;
    for (int i = 0; i < segments; ++i) {
        ring.push_back(CylinderPoint(radius, 2.0f * Mathf::PI * i / segments, y));
    }
    m.AddFace(ring, outward, color);
}
}  // namespace

Mesh::Mesh() : id_(g_nextMeshId++) {}

// The GPU handle goes to the release queue rather than being freed in this body.
Mesh::~Mesh() {
    GpuReleaseQueue::Push(GpuReleaseQueue::Kind::Mesh, gpu);
}

std::uint64_t Mesh::ShapeChanges() {
    return g_shapeChanges.load(std::memory_order_relaxed);
}

// The new version changes the key MeshRenderer::bounds compares, so a cached world box is worked
// out again on its next call.
void Mesh::MarkModified() {
    ++version_;
    g_shapeChanges.fetch_add(1, std::memory_order_relaxed);
    TrimSlack(vertices);
    TrimSlack(indices);
    // An empty mesh gets default boxes and leaves here, because the code below reads the first
    // vertex.
    if (vertices.empty()) {
        bounds_ = Bounds{};
        spinBounds_ = Bounds{};
        return;
    }
    Vector3 lo = vertices[0].position, hi = vertices[0].position;
    float reach = 0.0f;  // squared, from the y axis
    for (const MeshVertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        reach = std::max(reach, v.position.x * v.position.x + v.position.z * v.position.z);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    const float r = std::sqrt(reach);
    // The farthest vertex from the y axis sets the half width in both x and z: one at x = 3, z = 4
    // gives reach 25 and r = 5, so the box spans -5 to 5 both ways. Height is unaffected by a turn
    // about y.
    spinBounds_ = Bounds::FromMinMax(Vector3(-r, lo.y, -r), Vector3(r, hi.y, r));
}

int Mesh::subMeshCount() const {
    return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size());
}

// An index out of range is clamped to the nearest sub-mesh, so asking for 5 of 2 gives the second;
// with an empty list i is ignored.
Mesh::SubMesh Mesh::subMesh(int i) const {
    if (subMeshes.empty()) return SubMesh{0, static_cast<std::uint32_t>(indices.size())};
    return subMeshes[static_cast<std::size_t>(std::clamp(i, 0, subMeshCount() - 1))];
}

// The normal comes from the first three points alone, so they must not lie on one line, and the
// remaining points must lie in their plane. Rings with fewer than three points add nothing.
void Mesh::AddFace(std::span<const Vector3> ring, const Vector3& outward, const Color& color) {
    if (ring.size() < 3) return;
    std::vector<Vector3> pts(ring.begin(), ring.end());
    Vector3 n = glm::cross(pts[1] - pts[0], pts[2] - pts[0]);
    // Only the side outward points to matters, not its length or exact angle, so callers may pass
    // a rough direction. Points and normal are flipped together to keep winding and shading in
    // agreement.
    if (glm::dot(n, outward) < 0.0f) {
        std::reverse(pts.begin(), pts.end());
        n = -n;
    }
    n = glm::normalize(n);
    std::vector<Vector2> uvs;
    FaceUvs(pts, n, uvs);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < pts.size(); ++i) vertices.push_back(MeshVertex{pts[i], n, color, uvs[i]});
    // A fan from the first corner: four points give (0,1,2) and (0,2,3), offset by base. This
    // covers the polygon properly only if it is convex.
    for (std::uint32_t i = 1; i + 1 < pts.size(); ++i) {
        indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
}

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size, const Color& color) {
    return RoundedBox(size, 0.0f, color);
}

std::shared_ptr<Mesh> Mesh::RoundedBox(const Vector3& size, float bevel, const Color& color) {
    auto m = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    // Stopping just short of half the smallest side leaves every inset face a little width, so its
    // edges can still be normalized.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.999f);
    // A size of (2,4,6) with bevel 0.5 gives h = (1,2,3) and in = (0.5,1.5,2.5): the x faces sit
    // at x = -1 and 1 and reach 1.5 in y and 2.5 in z.
    const Vector3 in = h - Vector3(b);
    // Six faces, inset by the bevel.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            std::array<Vector3, 4> ring{};
            const float cu[4] = {-1, 1, 1, -1}, cv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                ring[k][axis] = s * h[axis];
                ring[k][u] = cu[k] * in[u];
                ring[k][v] = cv[k] * in[v];
            }
            Vector3 out{0.0f};
            out[axis] = s;
            m->AddFace(ring, out, color);
        }
    }
    // With no bevel the six faces already meet, giving 24 vertices and 12 triangles; strips and
    // corners raise that to 96 and 44.
    if (b > 0.0f) {
        // Twelve edge strips: between faces a and c, running along the third axis.
        for (int run = 0; run < 3; ++run) {
            const int a = (run + 1) % 3, c = (run + 2) % 3;
            for (float sa : {-1.0f, 1.0f}) {
                for (float sc : {-1.0f, 1.0f}) {
                    std::array<Vector3, 4> ring{};
                    const float along[4] = {-1, 1, 1, -1};
                    for (int k = 0; k < 4; ++k) {
                        const bool onA = k < 2;
                        // The position along the edge runs -1, 1, 1, -1: out along face a, then
                        // back along face c, so the ring does not cross itself.
                        ring[k][run] = along[onA ? k : 3 - k] * in[run];
                        ring[k][a] = sa * (onA ? h[a] : in[a]);
                        ring[k][c] = sc * (onA ? in[c] : h[c]);
                    }
                    Vector3 out{0.0f};
                    out[a] = sa;
                    out[c] = sc;
                    m->AddFace(ring, out, color);
                }
            }
        }
        // Eight corner triangles.
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of corner pick the signs of x, y and z: corner 5 is (1,-1,1).
            const Vector3 s{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const std::array<Vector3, 3> ring{Vector3(h.x, in.y, in.z) * s, Vector3(in.x, h.y, in.z) * s,
                                              Vector3(in.x, in.y, h.z) * s};
            m->AddFace(ring, s, color);
        }
    }
    m->MarkModified();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments, const Color& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    const float y = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * Mathf::PI * i / segments, a1 = 2.0f * Mathf::PI * (i + 1) / segments;
        const std::array<Vector3, 4> ring{CylinderPoint(radius, a0, -y), CylinderPoint(radius, a1, -y),
                                          CylinderPoint(radius, a1, y), CylinderPoint(radius, a0, y)};
        // The direction halfway between the two edges points straight out of this side.
        m->AddFace(ring, CylinderPoint(1.0f, (a0 + a1) * 0.5f, 0.0f), color);
    }
    AddCap(*m, radius, y, segments, Vec3::up, color);
    AddCap(*m, radius, -y, segments, Vec3::down, color);
    m->MarkModified();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments, const Color& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    const float y = height * 0.5f;
    const Vector3 tip{0.0f, y, 0.0f};
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * Mathf::PI * i / segments, a1 = 2.0f * Mathf::PI * (i + 1) / segments;
        const std::array<Vector3, 3> ring{CylinderPoint(radius, a0, -y), CylinderPoint(radius, a1, -y), tip};
        const Vector3 mid = CylinderPoint(1.0f, (a0 + a1) * 0.5f, 0.0f);
        // The slope's outward direction is height outwards and radius upwards: for radius 3 and
        // height 4 the slant runs (-3,4), and (4,3) is at right angles to it.
        m->AddFace(ring, mid * height + Vector3(0.0f, radius, 0.0f), color);
    }
    AddCap(*m, radius, -y, segments, Vec3::down, color);
    m->MarkModified();
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int subdivisions, const Color& color) {
    // The golden ratio places the twelve points below at the corners of a regular icosahedron,
    // which are then pulled onto the unit sphere.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> pts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vector3& p : pts) p = glm::normalize(p);
    for (int s = 0; s < std::clamp(subdivisions, 0, 4); ++s) {
        // Two faces share each edge, so its midpoint is remembered under the ordered pair of ends
        // and made once. The map is renewed for each level because the edges are new.
        std::map<std::pair<int, int>, int> mids;
        auto mid = [&](int a, int b) {
            const auto key = std::minmax(a, b);
            if (auto it = mids.find(key); it != mids.end()) return it->second;
            pts.push_back(glm::normalize(pts[a] + pts[b]));
            return mids[key] = static_cast<int>(pts.size()) - 1;
        };
        std::vector<std::array<int, 3>> next;
        for (const auto& f : faces) {
            const int ab = mid(f[0], f[1]), bc = mid(f[1], f[2]), ca = mid(f[2], f[0]);
            // Three corner triangles and the middle one replace each face, so 20 become 80, then
            // 320.
            next.insert(next.end(), {{f[0], ab, ca}, {f[1], bc, ab}, {f[2], ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(next);
    }
    auto m = std::make_shared<Mesh>();
    for (const auto& f : faces) {
        const std::array<Vector3, 3> ring{pts[f[0]] * radius, pts[f[1]] * radius, pts[f[2]] * radius};
        // The sphere is centred on the origin, so a face's centre is also its outward direction.
        m->AddFace(ring, RingCentre(ring), color);
    }
    m->MarkModified();
    return m;
}

std::shared_ptr<Mesh> Mesh::Torus(float radius, float tube, int segments, int sides, const Color& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    auto point = [&](int i, int j) {
        const float a = 2.0f * Mathf::PI * i / segments, b = 2.0f * Mathf::PI * j / sides;
        const Vector3 dir{std::cos(a), 0.0f, std::sin(a)};
        return dir * (radius + tube * std::cos(b)) + Vector3(0.0f, tube * std::sin(b), 0.0f);
    };
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < sides; ++j) {
            const std::array<Vector3, 4> ring{point(i, j), point(i + 1, j), point(i + 1, j + 1),
                                              point(i, j + 1)};
            const float a = 2.0f * Mathf::PI * (i + 0.5f) / segments;
            const Vector3 tubeCentre = Vector3(std::cos(a), 0.0f, std::sin(a)) * radius;
            // Outward is measured from the tube's centre line, not from the origin: on the side of
            // the hole it points back towards the y axis.
            m->AddFace(ring, RingCentre(ring) - tubeCentre, color);
        }
    }
    m->MarkModified();
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(const Vector2& size, const Color& color) {
    auto m = std::make_shared<Mesh>();
    const Vector2 h = size * 0.5f;
    // Listed from the bottom-left corner so the texture reads upright and unmirrored from the front.
    const std::array<Vector3, 4> ring{Vector3(-h.x, -h.y, 0), Vector3(h.x, -h.y, 0), Vector3(h.x, h.y, 0),
                                      Vector3(-h.x, h.y, 0)};
    // The ring's own normal is +z, so AddFace reverses it to start at the top-left corner. That
    // corner gets uv (0,0), with u growing to the right and v downwards.
    m->AddFace(ring, Vec3::back, color);
    m->MarkModified();
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(const Vector2& size, const Color& color, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::clamp(segments, 1, 256);
    const Vector2 h = size * 0.5f, step = size / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < segments; ++j) {
            const float x0 = -h.x + step.x * i, z0 = -h.y + step.y * j;
            const std::array<Vector3, 4> ring{Vector3(x0, 0, z0), Vector3(x0 + step.x, 0, z0),
                                              Vector3(x0 + step.x, 0, z0 + step.y),
                                              Vector3(x0, 0, z0 + step.y)};
            const auto base = static_cast<std::uint32_t>(m->vertices.size());
            m->AddFace(ring, Vec3::up, color);
            // One texture over the whole plane rather than per quad.
            for (std::uint32_t k = base; k < m->vertices.size(); ++k) {
                const Vector3& p = m->vertices[k].position;
                // Replaces the uv AddFace gave this quad. On a plane 10 wide, x = -5, 0 and 5 give
                // u = 0, 0.5 and 1. Neither side of size may be zero.
                m->vertices[k].uv = Vector2((p.x + h.x) / size.x, (p.z + h.y) / size.y);
            }
        }
    }
    m->MarkModified();
    return m;
}

// Parts without a mesh are skipped in both passes. Sub-mesh ranges are not carried over, so the
// result counts as a single sub-mesh.
std::shared_ptr<Mesh> Mesh::Merge(std::span<const Part> parts) {
    auto m = std::make_shared<Mesh>();
    // Sized exactly: merged meshes are the ones kept, and growing by doubling would leave up to half
    // of each unused.
    std::size_t vertexCount = 0, indexCount = 0;
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        vertexCount += part.mesh->vertices.size();
        // Rounds down to whole triangles, as the copying loop does: 7 indices count as 6.
        indexCount += part.mesh->indices.size() / 3 * 3;
    }
    m->vertices.reserve(vertexCount);
    m->indices.reserve(indexCount);
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        // Indices of a part count from its own first vertex, so they are shifted by what is
        // already merged: after a 24-vertex box, the next part's index 0 becomes 24.
        const auto base = static_cast<std::uint32_t>(m->vertices.size());
        // The inverse transpose keeps normals at right angles to their faces under uneven scaling:
        // doubling x turns a normal along (1,1,0) into (0.5,1,0) before normalizing. The transform
        // must be invertible, so a part cannot be flattened to zero thickness.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        // Each vertex is taken by value, which leaves the source mesh untouched and lets several
        // parts place the same one.
        for (MeshVertex v : part.mesh->vertices) {
            v.position = Vector3(part.transform * Vector4(v.position, 1.0f));
            v.normal = glm::normalize(normalMatrix * v.normal);
            v.color *= part.color;
            m->vertices.push_back(v);
        }
        // A mirroring placement turns the faces inside out unless the winding flips with it.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        for (std::size_t i = 0; i + 2 < part.mesh->indices.size(); i += 3) {
            const std::uint32_t a = part.mesh->indices[i], b = part.mesh->indices[i + 1],
                                c = part.mesh->indices[i + 2];
            if (mirrored) {
                m->indices.insert(m->indices.end(), {base + a, base + c, base + b});
            } else {
                m->indices.insert(m->indices.end(), {base + a, base + b, base + c});
            }
        }
    }
    m->MarkModified();
    return m;
}

}  // namespace lanehop
