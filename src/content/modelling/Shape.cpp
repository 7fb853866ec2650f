/*
 * Builds and edits triangle models as a list of points and a list of indices, three to a triangle.
 * Most methods change the shape in place and return it, so calls chain and their order matters:
 * Deform, Flat and Smooth recompute normals, and the paint and mapping methods work from the
 * positions or normals of that moment. Methods that treat triangles one by one first call
 * SeparateFaces, which gives each its own three points. ToMesh undoes that cost at the end by
 * merging points that are identical in every field.
 */
#include "content/modelling/Shape.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "content/modelling/Noise.h"

namespace Content {
namespace {

// Makes weld cells 0.2 mm wide: 1 m and 1.00003 m both round to cell 5000 and count as one place.
constexpr float WeldsPerMetre = 5000;
constexpr float SmallestFaceArea = 1e-12f;

// A zero vector gives straight up instead of dividing by zero, so degenerate triangles cannot
// spread NaN into normals.
Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : Vec3{0, 1, 0};
}

glm::ivec3 WeldCell(Vec3 position) {
    return glm::ivec3{glm::round(position * WeldsPerMetre)};
}

/// Hashes and compares a record without padding by its bytes.
struct ByBytes {
    template <class T>
    size_t operator()(const T& value) const {
        return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
    }
    template <class T>
    bool operator()(const T& a, const T& b) const {
        // Compares bits, not values, so 0 and -0 differ. A new member of Shape::Point that leaves
        // padding would make equal points compare as different.
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

// Signed distance of a point past a joint, measured along the average direction of the bones on
// either side, so the blend zone cuts a bent limb evenly. The index must be at least 1, since the
// joint before it is read.
float AlongJoint(std::span<const SkinJoint> joints, size_t index, Vec3 position) {
    const Vec3 joint = joints[index].Position;
    Vec3 axis = Unit(joint - joints[index - 1].Position);
    if (index + 1 < joints.size()) axis = Unit(axis + Unit(joints[index + 1].Position - joint));
    return glm::dot(position - joint, axis);
}

}

Shape& Shape::Add(const Shape& part) {
    // Inserting a vector's own range into itself is not allowed, so a shape added to itself is
    // copied first.
    if (&part == this) return Add(Shape(part));
    const auto first = static_cast<uint32_t>(Points.size());
    Points.insert(Points.end(), part.Points.begin(), part.Points.end());
    for (uint32_t index : part.Indices) Indices.push_back(first + index);
    // One bound part makes the whole shape skinned. Points that were never bound then follow bone
    // 0, the default.
    skinned |= part.skinned;
    return *this;
}

Shape& Shape::AddFace(std::span<const Vec3> corners, Color colour) {
    const auto first = static_cast<uint32_t>(Points.size());
    Vec3 normal{0};
    // Cuts the face into a fan from corner 0: four corners give triangles 0-1-2 and 0-2-3. This
    // covers the face properly only if it is convex.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 area = glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
        // Skips collapsed triangles, such as those from repeated corners. The corners are still
        // stored below, but no index refers to them.
        if (glm::length(area) < SmallestFaceArea) continue;
        normal += area;
        Indices.insert(Indices.end(), {first, first + i, first + i + 1});
    }
    for (Vec3 corner : corners) Points.push_back({.Position = corner, .Normal = Unit(normal), .Tint = colour});
    return *this;
}

Shape& Shape::AddFace(std::initializer_list<Vec3> corners, Color colour) {
    return AddFace(std::span(corners.begin(), corners.size()), colour);
}

Shape& Shape::Move(Vec3 offset) {
    for (Point& point : Points) point.Position += offset;
    return *this;
}

Shape& Shape::Turn(Vec3 degrees) {
    return Turn(Euler(degrees));
}

Shape& Shape::Turn(Quat rotation) {
    return Transform(Pose{.Rotation = rotation}.Matrix());
}

Shape& Shape::Scale(Vec3 factors) {
    return Transform(Pose{.Scale = factors}.Matrix());
}

Shape& Shape::Place(Vec3 position, float yawDegrees) {
    // Turning comes first because it is about the origin; after the move it would swing the shape
    // round in an arc.
    return Turn(Vec3{0, yawDegrees, 0}).Move(position);
}

Shape& Shape::Transform(const Mat4& matrix) {
    const glm::mat3 linear{matrix};
    // A mirror reverses the sign of the cofactors. For a scale of (-1, 1, 1) they are (1, -1, -1),
    // and the extra -1 restores (-1, 1, 1), so only the x of a normal flips.
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactor matrix carries normals even when the shape is squashed flat.
    const glm::mat3 forNormals = glm::mat3{glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                                           glm::cross(linear[0], linear[1])} *
                                 (mirrors ? -1.f : 1.f);
    for (Point& point : Points) {
        point.Position = linear * point.Position + Vec3{matrix[3]};
        point.Normal = Unit(forNormals * point.Normal);
    }
    // Mirroring also turns clockwise triangles anticlockwise; without this they would face
    // inwards.
    if (mirrors) ReverseWinding();
    return *this;
}

Shape& Shape::Deform(const std::function<Vec3(Vec3)>& warp) {
    for (Point& point : Points) point.Position = warp(point.Position);
    return Flat();
}

Shape& Shape::Taper(Vec2 topScale) {
    // Measured once, before any point moves. Halfway up, a `topScale` of 0.5 gives a factor of
    // 0.75.
    const Bounds extent = Extent();
    return Deform([&](Vec3 p) {
        const Vec2 scale = glm::mix(Vec2{1}, topScale, InverseLerp(extent.Min.y, extent.Max.y, p.y));
        return Vec3{p.x * scale.x, p.y, p.z * scale.y};
    });
}

Shape& Shape::Roughen(float distance, int seed) {
    return Deform([&](Vec3 p) {
        // The shift depends on the weld cell rather than the point, so corners that share a place
        // move together and no gap opens between faces.
        const glm::ivec3 cell = WeldCell(p);
        const auto shift = [&](int axis) { return Hash(cell.x, cell.y, cell.z, seed * 3 + axis) * 2 - 1; };
        return p + Vec3{shift(0), shift(1), shift(2)} * distance;
    });
}

Shape& Shape::MirrorX(const std::function<int(int)>& twinBone) {
    Shape image = Shape(*this).Scale({-1, 1, 1});
    if (twinBone) {
        // Both bones are swapped and the weight is kept, so the image blends just as the original
        // does.
        for (Point& point : image.Points) point.Bones = {twinBone(point.Bones[0]), twinBone(point.Bones[1])};
    }
    return Add(image);
}

Shape& Shape::MirrorZ() {
    return Add(Shape(*this).Scale({1, 1, -1}));
}

Shape& Shape::Repeat(int count, Vec3 step) {
    Shape copy = *this;
    // `copy` moves on by one more step each time, so the offsets add up. A count of 1 or less
    // changes nothing.
    for (int i = 1; i < count; ++i) Add(copy.Move(step));
    return *this;
}

Shape& Shape::RepeatAround(int count, Vec3 axis) {
    const Shape original = *this;
    // Each copy is turned from the original, not from the last copy, so rounding does not build
    // up. A count of 3 adds turns of 120 and 240 degrees.
    for (int i = 1; i < count; ++i) Add(Shape(original).Turn(AngleAxis(360.f * i / count, axis)));
    return *this;
}

Shape& Shape::InsideOut() {
    for (Point& point : Points) point.Normal = -point.Normal;
    ReverseWinding();
    return *this;
}

Shape& Shape::TwoSided() {
    return Add(Shape(*this).InsideOut());
}

Shape& Shape::RemoveFaces(const std::function<bool(Vec3, Vec3)>& unwanted) {
    std::vector<uint32_t> kept;
    for (size_t i = 0; i < Indices.size(); i += 3) {
        const Face face = FaceAt(i);
        if (!unwanted(face.Centre, face.Normal)) kept.insert(kept.end(), {Indices[i], Indices[i + 1], Indices[i + 2]});
    }
    // Only indices are dropped. Orphaned points stay in Points, where Extent and ToMesh pass over
    // them, until SeparateFaces next rebuilds the list.
    Indices = std::move(kept);
    return *this;
}

Shape& Shape::Flat() {
    SeparateFaces();
    for (size_t i = 0; i < Points.size(); i += 3) {
        // After SeparateFaces, index i refers to point i, so FaceAt(i) describes the very points
        // written here.
        Points[i].Normal = Points[i + 1].Normal = Points[i + 2].Normal = FaceAt(i).Normal;
    }
    return *this;
}

// Starts from flat normals, then gives each point the sum of the face normals that meet at its
// place and lie within the crease angle. Earlier smoothing is therefore discarded, not added to.
Shape& Shape::Smooth(float creaseDegrees) {
    Flat();
    struct Corner {
        Vec3 Normal;
        float Angle;
    };
    std::unordered_map<glm::ivec3, std::vector<Corner>, ByBytes, ByBytes> cornersAt;
    for (size_t i = 0; i < Points.size(); ++i) {
        const auto edge = [&](size_t ahead) {
            // Finds the other two corners of the same triangle: for i = 4 they are points 5 and 3.
            return Unit(Points[i - i % 3 + (i + ahead) % 3].Position - Points[i].Position);
        };
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        // Weighting by angle keeps a square corner's share the same whether it is one triangle of
        // 90 degrees or two of 45.
        const float angle = std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.f, 1.f));
        cornersAt[WeldCell(Points[i].Position)].push_back({Points[i].Normal, angle});
    }
    const float leastAgreement = std::cos(creaseDegrees * DegToRad);
    for (Point& point : Points) {
        Vec3 sum{0};
        for (const Corner& corner : cornersAt[WeldCell(point.Position)]) {
            // A smaller angle has a larger cosine, so this keeps normals within the crease. At 50
            // degrees the limit is about 0.64: faces 30 degrees apart (0.87) blend, and a box's
            // edges (0) stay sharp.
            if (glm::dot(corner.Normal, point.Normal) >= leastAgreement) sum += corner.Normal * corner.Angle;
        }
        point.Normal = Unit(sum);
    }
    return *this;
}

Shape& Shape::Paint(Color colour) {
    for (Point& point : Points) point.Tint = colour;
    return *this;
}

Shape& Shape::Paint(Color bottom, Color top) {
    const Bounds extent = Extent();
    return PaintPoints([&](Vec3 p) { return Lerp(bottom, top, InverseLerp(extent.Min.y, extent.Max.y, p.y)); });
}

Shape& Shape::PaintPoints(const std::function<Color(Vec3)>& colourAt) {
    for (Point& point : Points) point.Tint = colourAt(point.Position);
    return *this;
}

Shape& Shape::PaintFaces(Color colour, const std::function<bool(Vec3, Vec3)>& chosen) {
    // Without this, colouring one triangle would bleed into its neighbours through shared points.
    SeparateFaces();
    for (size_t i = 0; i < Points.size(); i += 3) {
        const Face face = FaceAt(i);
        if (chosen(face.Centre, face.Normal)) Points[i].Tint = Points[i + 1].Tint = Points[i + 2].Tint = colour;
    }
    return *this;
}

Shape& Shape::ShadeBase(float height, float strength) {
    for (Point& point : Points) {
        // Multiplies into the present tint, so a later Paint wipes it out. With height 2 and
        // strength 0.3, a point at y = 0.5 is 0.75 of the way down and gets 1 - 0.225 = 0.775.
        point.Tint = point.Tint.Shaded(1 - strength * InverseLerp(height, 0, point.Position.y));
    }
    return *this;
}

Shape& Shape::Gloss(float amount) {
    for (Point& point : Points) point.Gloss = amount;
    return *this;
}

Shape& Shape::Glow(float amount) {
    for (Point& point : Points) point.Glow = amount;
    return *this;
}

Shape& Shape::MapBox(Vec2 tileSize) {
    for (Point& point : Points) {
        const Vec3 p = point.Position, n = point.Normal, facing = glm::abs(n);
        if (facing.y >= facing.x && facing.y >= facing.z) {
            point.Uv = Vec2{p.x, -p.z} / tileSize;
        } else {
            // The signs reverse the sideways direction on opposite walls, so that a texture does
            // not read backwards on one of them. With 2 m tiles, point (1, 2, 3) facing +x maps to
            // (1.5, -1).
            point.Uv = Vec2{facing.x > facing.z ? p.z * Sign(n.x) : -p.x * Sign(n.z), -p.y} / tileSize;
        }
    }
    return *this;
}

Shape& Shape::MapFront(Vec2 topLeft, Vec2 bottomRight) {
    const Bounds extent = Extent();
    for (Point& point : Points) {
        // The y range is passed from top to bottom because `topLeft` belongs to the highest point.
        const Vec2 across{InverseLerp(extent.Min.x, extent.Max.x, point.Position.x),
                          InverseLerp(extent.Max.y, extent.Min.y, point.Position.y)};
        point.Uv = glm::mix(topLeft, bottomRight, across);
    }
    return *this;
}

Shape& Shape::MapTo(Vec2 uv) {
    for (Point& point : Points) point.Uv = uv;
    return *this;
}

Shape& Shape::Bind(int bone) {
    return BindChain({SkinJoint{.Bone = bone}});
}

// Walks down the chain and leaves each point with the last joint it has reached, replacing earlier
// pairs. Joints must be in order along the limb, and there must be at least one.
Shape& Shape::BindChain(std::span<const SkinJoint> joints) {
    skinned = true;
    for (Point& point : Points) {
        point.Bones = {joints.front().Bone, joints.front().Bone};
        point.SecondBoneWeight = 0;
        for (size_t i = 1; i < joints.size(); ++i) {
            const float along = AlongJoint(joints, i, point.Position);
            if (along <= -joints[i].Blend) break;
            point.Bones = {joints[i - 1].Bone, joints[i].Bone};
            // A point right at the joint gets half of each bone. Testing for the far side first
            // means a Blend of 0 never reaches smoothstep, which would divide by zero.
            point.SecondBoneWeight =
                along >= joints[i].Blend ? 1 : glm::smoothstep(-joints[i].Blend, joints[i].Blend, along);
        }
    }
    return *this;
}

Shape& Shape::BindChain(std::initializer_list<SkinJoint> joints) {
    return BindChain(std::span(joints.begin(), joints.size()));
}

Bounds Shape::Extent() const {
    Bounds extent;
    for (uint32_t index : Indices) extent.Add(Points[index].Position);
    return extent;
}

Mesh Shape::ToMesh() const {
    Mesh mesh;
    std::unordered_map<Point, uint32_t, ByBytes, ByBytes> merged;
    merged.reserve(Points.size());
    mesh.Indices.reserve(Indices.size());
    for (uint32_t index : Indices) {
        const Point& point = Points[index];
        // The candidate index is the next free vertex, and is stored only if the point is new;
        // otherwise the earlier vertex is reused.
        const auto [entry, isNew] = merged.try_emplace(point, static_cast<uint32_t>(mesh.Vertices.size()));
        mesh.Indices.push_back(entry->second);
        if (!isNew) continue;
        mesh.Vertices.push_back({point.Position, point.Normal, point.Uv, point.Tint, point.Gloss, point.Glow});
        if (!skinned) continue;
        // Skin runs parallel to Vertices, one entry each. Bone numbers are narrowed to a byte, so
        // they must lie in 0..255.
        mesh.Skin.push_back({{static_cast<uint8_t>(point.Bones[0]), static_cast<uint8_t>(point.Bones[1])},
                             {1 - point.SecondBoneWeight, point.SecondBoneWeight, 0, 0}});
    }
    return mesh;
}

MeshPtr Shape::Build(std::vector<Mat4> inverseBindPoses) const {
    Mesh mesh = ToMesh();
    mesh.InverseBindPoses = std::move(inverseBindPoses);
    return Share(std::move(mesh));
}

MeshPtr BuildInParts(std::initializer_list<const Shape*> shapes) {
    Mesh whole;
    for (const Shape* shape : shapes) {
        const Mesh mesh = shape->ToMesh();
        const MeshPart all{0, static_cast<std::uint32_t>(mesh.Indices.size())};
        // Records where the part starts before Append adds its indices.
        whole.Parts.push_back({static_cast<std::uint32_t>(whole.Indices.size()), all.IndexCount});
        whole.Append(mesh, all, Mat4{});
    }
    return Share(std::move(whole));
}

// Takes the normal from the winding, not from the stored normals, so smoothing does not affect it.
// `firstIndex` must be a multiple of 3.
Shape::Face Shape::FaceAt(size_t firstIndex) const {
    const Vec3 a = Points[Indices[firstIndex]].Position, b = Points[Indices[firstIndex + 1]].Position,
               c = Points[Indices[firstIndex + 2]].Position;
    return {(a + b + c) / 3.f, Unit(glm::cross(b - a, c - a))};
}

void Shape::ReverseWinding() {
    for (size_t i = 0; i < Indices.size(); i += 3) std::swap(Indices[i + 1], Indices[i + 2]);
}

// Copies points in index order and renumbers the indices 0, 1, 2 and so on. The old list must
// survive until the loop ends, as later indices still read from it.
void Shape::SeparateFaces() {
    std::vector<Point> separate;
    separate.reserve(Indices.size());
    for (uint32_t& index : Indices) {
        separate.push_back(Points[index]);
        index = static_cast<uint32_t>(separate.size() - 1);
    }
    Points = std::move(separate);
}

}
