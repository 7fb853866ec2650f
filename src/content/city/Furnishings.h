#pragma once

#include "content/city/Site.h"

// Small fixed things that several districts use. Each stands on its origin, with its length along x.
namespace Content::City {

inline constexpr float LowVault = 0.8f;
inline constexpr float MediumVault = 1.2f;

/// Without the face that lies on the ground.
Shape Standing(Shape part);
/// A two-sided cloth that follows a side view of (z, y) points, in stripes of a colour and white.
Shape StripedCloth(const Outline& side, float width, Color colour);
Shape Parasol(float radius, Color colour);
Shape Bush(float radius, int seed, Color colour = Palette::Leaf);

/// A string of pennants that sags between two points.
Shape Bunting(Vec3 from, Vec3 to);

Site LowWall(float length, Color colour = Palette::Stone);
Site Hedge(float length);
Site Railing(float length, Color colour);
Site Crate(float size = MediumVault);
Site Skip(Color colour);
/// A bed of flowers behind a stone kerb.
Site Planter(Vec2 size, Color flowers);
/// They climb towards +z from the origin, and are walked on as a ramp.
Site Steps(float width, float height, float run);
Site MetroEntrance(Landmark landmark);
Site Billboard(RandomSource& random);
/// A level board on a wall at z = 0.
Site Fascia(std::string text, Vec2 size, float height, Color board, Color letters = Palette::White);

}
