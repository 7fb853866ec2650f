/*
 * Turns a baked mesh into one run of bytes and back, and condenses the input of a bake into a
 * 64-bit number. No field is labelled in the bytes, so saving and loading must name the same
 * fields in the same order. Loading compares the checksum over all that follows it, then the
 * fingerprint, and then reads tiles until the bytes run out.
 */
#include "engine/navigation/NavTile.h"

#include <cstring>

// A saved mesh is a cache for the machine that baked it: its checksum, the fingerprint, the origin, then the tiles.

namespace Engine {
namespace {

constexpr int BakeVersion = 1;  // Raise it when the same geometry would bake or save differently.

std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed and
    // disturb the upper bits too.
    for (char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return hash;
}

template <class T>
void Put(std::string& bytes, const T& value) {
    // The value goes in as it lies in memory, so T has to be plain data without pointers.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Chosen over the template for strings. The length goes first: a block of 5 bytes takes 9.
void Put(std::string& bytes, const std::string& block) {
    Put(bytes, static_cast<std::uint32_t>(block.size()));
    bytes += block;
}

template <class T>
bool Take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
}

bool Take(std::string_view& bytes, std::string& block) {
    std::uint32_t size = 0;
    if (!Take(bytes, size) || bytes.size() < size) return false;
    block = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return true;
}

}

std::uint64_t Fingerprint(const NavGeometry& geometry, NavAgentType type) {
    std::string bytes;
    Put(bytes, BakeVersion);
    Put(bytes, SizeOf(type));
    Put(bytes, geometry.Limits);
    for (const NavGeometry::Shape& shape : geometry.Shapes) {
        Put(bytes, shape.Solid);
        for (const NavGeometry::Triangle& triangle : shape.Triangles) Put(bytes, triangle);
    }
    for (const NavGeometry::AreaBox& area : geometry.Areas) {
        Put(bytes, area.Box);
        Put(bytes, area.Area);
    }
    return Hash(bytes);
}

std::string SaveNavMesh(const NavMeshData& data, std::uint64_t fingerprint) {
    std::string body;
    Put(body, fingerprint);
    Put(body, data.Origin);
    for (const NavTile& tile : data.Tiles) {
        Put(body, tile.Place);
        Put(body, tile.Cells);
        Put(body, tile.Polygons);
    }
    std::string checksum;
    Put(checksum, Hash(body));
    return checksum + body;
}

std::optional<NavMeshData> LoadNavMesh(std::string_view bytes, std::uint64_t fingerprint) {
    std::uint64_t checksum = 0, savedFingerprint = 0;
    NavMeshData data;
    // Take has already removed the checksum, so the hash covers exactly what SaveNavMesh hashed.
    // Empty input fails here as well.
    if (!Take(bytes, checksum) || checksum != Hash(bytes)) return std::nullopt;
    if (!Take(bytes, savedFingerprint) || savedFingerprint != fingerprint || !Take(bytes, data.Origin))
        return std::nullopt;
    // No count of tiles is stored; a tile that breaks off midway rejects the whole mesh.
    while (!bytes.empty()) {
        NavTile& tile = data.Tiles.emplace_back();
        if (!Take(bytes, tile.Place) || !Take(bytes, tile.Cells) || !Take(bytes, tile.Polygons)) return std::nullopt;
    }
    return data;
}

}
