/*
 * Thins a triangle mesh by sliding one end of an edge onto the other until few enough faces
 * remain. Vertices are first welded into shared places, and the planes of the faces and rims
 * around a place are summed into its error. Possible collapses wait in a queue ordered by that
 * error, with a stamp to tell stale ones from current ones. Faces are flagged as gone, not erased,
 * so a face's index stays tied to its three source indices until the new mesh is written out.
 */
#include "content/modelling/Simplified.h"

#include <algorithm>
#include <map>
#include <queue>

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace Content {
namespace {

// Positions are rounded to a grid of 1/2000 m, and those in one half-millimetre cell become one
// place: x = 0.1002 falls in cell 200, x = 0.1003 in cell 201.
constexpr float WeldsPerMetre = 2000;
/// How much harder than a face it is to move the rim of a sheet or of a patch of colour.
constexpr float RimWeight = 0.5f;

/// The weighted sum of a point's squared distances to some planes.
struct Quadric {
    glm::dmat4 Terms{0};

    // Adds the plane's outer product with itself, so that At needs one matrix product however many
    // planes were added. The plane y = 2 is (0, 1, 0, -2); at weight 1, a point at y = 5 costs 9.
    // The normal must have unit length.
    void AddPlane(Vec3 point, Vec3 normal, float weight) {
        const glm::dvec4 plane{normal, -Dot(normal, point)};
        for (int i = 0; i < 4; ++i) Terms[i] += plane * (plane[i] * weight);
    }
    double At(Vec3 point) const { return glm::dot(glm::dvec4{point, 1}, Terms * glm::dvec4{point, 1}); }
};

/// Merges the ends of edges one at a time, the cheapest first.
class EdgeCollapser {
public:
    explicit EdgeCollapser(const Mesh& source) : source(source) {
        Weld();
        MeasureFaces();
        for (int place = 0; place < std::ssize(places); ++place) OfferEdgesAt(place);
    }

    // A collapse leaves outdated offers in the queue, and they are dropped here as they surface.
    // Changes only grows, so the sum matches the stamp just when neither end has changed since.
    // The loop also ends when the offers run out. A refused edge is offered afresh after a
    // collapse into either of its ends.
    Mesh ReduceTo(int triangles) {
        while (facesLeft > triangles && !offers.empty()) {
            const Offer offer = offers.top();
            offers.pop();
            const bool current = offer.Stamp == places[offer.From].Changes + places[offer.To].Changes;
            if (current && !FlipsAFace(offer.From, offer.To)) Collapse(offer.From, offer.To);
        }
        return Result();
    }

private:
    /// All the vertices at one position.
    struct Place {
        Vec3 Position;
        // Result takes the bones of the whole place from this source vertex, so that corners
        // welded together also move together.
        uint32_t FirstVertex;
        Quadric Error{};
        std::vector<int> Faces{};
        int Changes = 0;
    };

    struct Face {
        std::array<int, 3> Corners;
        bool Gone = false;

        bool Has(int place) const { return std::ranges::count(Corners, place) > 0; }
    };

    struct Offer {
        double Cost;
        int From, To, Stamp;

        // Reversed, because a priority queue puts its greatest element on top and the cheapest
        // offer has to come first.
        bool operator<(const Offer& other) const { return Cost > other.Cost; }
    };

    void Weld() {
        std::map<std::array<int, 3>, int> placeAt;
        faces.resize(source.Indices.size() / 3);
        for (size_t i = 0; i < source.Indices.size(); ++i) {
            const Vec3 position = source.Vertices[source.Indices[i]].Position, cell = position * WeldsPerMetre;
            const auto [entry, isNew] =
                placeAt.try_emplace({RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}, places.size());
            if (isNew) places.push_back({position, source.Indices[i]});
            faces[i / 3].Corners[i % 3] = entry->second;
            places[entry->second].Faces.push_back(static_cast<int>(i / 3));
        }
        facesLeft = static_cast<int>(faces.size());
    }

    void MeasureFaces() {
        for (int index = 0; index < std::ssize(faces); ++index) {
            const Face& face = faces[index];
            const Vec3 area = AreaOf(face), normal = Normalized(area * WeldsPerMetre);
            for (int corner = 0; corner < 3; ++corner) {
                Place &here = places[face.Corners[corner]], &next = places[face.Corners[(corner + 1) % 3]];
                here.Error.AddPlane(here.Position, normal, Length(area));
                if (IsContinued(index, here, face.Corners[(corner + 1) % 3])) continue;
                const Vec3 edge = next.Position - here.Position;
                for (Place* end : {&here, &next}) {
                    // This plane stands upright on the rim and charges for moving sideways off its
                    // line, which the face's own plane lets through for nothing. An edge 2 long
                    // weighs 4 * 0.5 = 2.
                    end->Error.AddPlane(here.Position, Normalized(Cross(edge, normal)),
                                        LengthSquared(edge) * RimWeight);
                }
            }
        }
    }

    /// Whether a face of the same colour lies across this edge.
    bool IsContinued(int face, const Place& start, int end) const {
        const auto tintOf = [&](int index) { return source.Vertices[source.Indices[3 * index]].Tint; };
        return std::ranges::any_of(start.Faces, [&](int other) {
            return other != face && faces[other].Has(end) && tintOf(other) == tintOf(face);
        });
    }

    Vec3 AreaOf(const Face& face) const {
        const Vec3 first = places[face.Corners[0]].Position;
        return Cross(places[face.Corners[1]].Position - first, places[face.Corners[2]].Position - first);
    }

    void OfferEdgesAt(int place) {
        std::erase_if(places[place].Faces, [&](int face) { return faces[face].Gone; });
        std::vector<int> neighbours;
        for (int face : places[place].Faces) {
            for (int other : faces[face].Corners) {
                if (other != place && !std::ranges::count(neighbours, other)) neighbours.push_back(other);
            }
        }
        for (int other : neighbours) {
            const Quadric both{places[place].Error.Terms + places[other].Error.Terms};
            const int stamp = places[place].Changes + places[other].Changes;
            // Either end may be the one that moves, and the two costs differ, as the summed error
            // is measured at the position that stays.
            offers.push({both.At(places[other].Position), place, other, stamp});
            offers.push({both.At(places[place].Position), other, place, stamp});
        }
    }

    bool FlipsAFace(int from, int to) const {
        return std::ranges::any_of(places[from].Faces, [&](int index) {
            Face moved = faces[index];
            std::ranges::replace(moved.Corners, from, to);
            // Faces that hold both ends vanish in the collapse, so they are not tested. For the
            // others, a negative dot product means that the normal would turn by more than 90
            // degrees.
            return !moved.Gone && !faces[index].Has(to) && Dot(AreaOf(moved), AreaOf(faces[index])) < 0;
        });
    }

    void Collapse(int from, int to) {
        for (int index : std::exchange(places[from].Faces, {})) {
            Face& face = faces[index];
            // A face that went earlier may still be listed here, and must not be taken off
            // facesLeft twice.
            if (face.Gone) continue;
            // This has to come before the replacement, after which the face would hold `to` in any
            // case.
            face.Gone = face.Has(to);
            facesLeft -= face.Gone;
            std::ranges::replace(face.Corners, from, to);
            places[to].Faces.push_back(index);
        }
        places[to].Error.Terms += places[from].Error.Terms;
        ++places[from].Changes;
        ++places[to].Changes;
        OfferEdgesAt(to);
    }

    /// Every corner keeps its own colour and normal, and takes its position and its bones from where it has got to.
    Mesh Result() const {
        Mesh mesh{.Name = source.Name, .InverseBindPoses = source.InverseBindPoses};
        for (const MeshPart& part : source.Parts) {
            const auto first = static_cast<uint32_t>(mesh.Indices.size());
            for (uint32_t i = part.FirstIndex; i < part.FirstIndex + part.IndexCount; ++i) {
                if (faces[i / 3].Gone) continue;
                const Place& place = places[faces[i / 3].Corners[i % 3]];
                mesh.Indices.push_back(static_cast<uint32_t>(mesh.Vertices.size()));
                mesh.Vertices.emplace_back(source.Vertices[source.Indices[i]]).Position = place.Position;
                if (!source.Skin.empty()) mesh.Skin.push_back(source.Skin[place.FirstVertex]);
            }
            mesh.Parts.push_back({first, static_cast<uint32_t>(mesh.Indices.size()) - first});
        }
        return mesh;
    }

    const Mesh& source;
    std::vector<Place> places;
    std::vector<Face> faces;
    std::priority_queue<Offer> offers;
    int facesLeft = 0;
};

}

MeshPtr Simplified(const MeshPtr& mesh, int triangles) {
    static std::map<std::pair<MeshPtr, int>, MeshPtr> made;
    MeshPtr& simple = made[{mesh, triangles}];
    return simple ? simple : simple = Share(EdgeCollapser(*mesh).ReduceTo(triangles));
}

}
