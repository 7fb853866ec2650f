/*
 * Models arms, hands, legs and footwear for the right side and lets AddTwin make the left. Ring
 * heights are the model's own, so Beside shifts a limb in x alone. Legs, boot shafts and greaves
 * all start from BareLeg and are bound by OnLeg, so they keep one shape and bend together at the
 * knee.
 */
#include "content/characters/body/BodyParts.h"
#include "content/modelling/Palette.h"

// Each limb is modelled on the y axis, moved to the right side, bound, and mirrored.
namespace Content::Body {
namespace {

constexpr int ArmSides = 6;
constexpr int LegSides = 8;
constexpr float Top = 2;  // Above every ring.
constexpr float SoleHeight = 0.024f;
constexpr float BootHeight = 0.32f;

Shape& Beside(Shape& limb, Bone bone) {
    return limb.Move({RestPosition(bone).x, 0, 0});
}

Profile BareArm(const Physique& build) {
    // Thin arms sit closer in and thick ones further out, so that all meet the chest alike.
    const Vec2 shoulder{(build.Arms - 1) * 0.06f, 0};
    return Profile{{{0.9f, 0.027f, 0.031f, 0.031f},
                    {1.12f, 0.048f, 0.054f, 0.054f},
                    {1.18f, 0.045f, 0.047f, 0.052f},
                    {1.25f, 0.051f, 0.06f, 0.06f, shoulder * 0.3f},
                    {1.43f, 0.064f, 0.075f, 0.075f, shoulder},
                    {1.485f, 0.056f, 0.064f, 0.064f, shoulder - Vec2{0.012f, 0}},
                    {1.512f, 0.026f, 0.036f, 0.036f, shoulder - Vec2{0.036f, 0}}}}
        .Thicken(build.Arms);
}

float CuffHeight(Sleeves sleeves) {
    // Zero lies below the wrist, so long sleeves cover the whole arm. Arms asks about
    // Sleeves::None before it calls this.
    return sleeves == Sleeves::Short ? 1.32f : sleeves == Sleeves::Rolled ? 1.1f : 0;
}

Profile BareLeg(const Physique& build) {
    return Profile{{{0.08f, 0.036f, 0.04f, 0.044f},
                    {0.2f, 0.038f, 0.04f, 0.046f},
                    {0.42f, 0.061f, 0.056f, 0.078f},
                    {0.52f, 0.059f, 0.067f, 0.058f},
                    {0.6f, 0.067f, 0.074f, 0.068f},
                    {0.88f, 0.089f, 0.1f, 0.108f},
                    {1.0f, 0.055f, 0.07f, 0.075f, {-0.012f, 0}}}}
        .Thicken(build.Legs);
}

Profile DressedLeg(const Look& look) {
    Profile leg = BareLeg(look.Build).Paint(look.Skin);
    switch (look.Legs.Style) {
        case LegWear::Skirt: return leg.Between(0, 0.75f);
        case LegWear::Shorts: return leg.Cover(0.6f, Top, look.Legs.Tint, 0.006f);
        default: break;
    }
    if (look.Shoes.Style != ShoeStyle::Boots) {
        // The two lowest rings, at 0.08 and 0.2, flare by 14 mm to fall over the shoe. Under boots
        // they stay narrow, since a shaft stands off by just 7 mm and the cuffs would come
        // through.
        for (Ring& cuff : std::span(leg.Rings).first(2)) cuff = cuff.Widened(0.014f);
    }
    return leg.Paint(look.Legs.Tint);
}

Shape& OnLeg(Shape& shape) {
    return Beside(shape, Bone::RightThigh).BindChain({JointOf(Bone::RightThigh), JointOf(Bone::RightShin, 0.07f)});
}

Section ShoeSection(float z, float halfWidth, float height, Color tint) {
    const Outline half{{halfWidth, 0}, {halfWidth * 1.04f, SoleHeight}, {halfWidth * 0.6f, height}};
    Outline rim = half;
    // Going back over the half with x negated closes the rim: up the right side, across the top
    // and down the left, six points in the same order for each section.
    for (auto point = half.rbegin(); point != half.rend(); ++point) rim.push_back({-point->x, point->y});
    return Upright(rim, {0, 0, z}, tint);
}

}

Shape Arms(const Look& look) {
    const auto& top = look.Top;
    Profile arm = BareArm(look.Build).Paint(look.Skin);
    if (top.Arms != Sleeves::None) arm.Cover(CuffHeight(top.Arms), Top, top.Tint, 0.004f);
    // Laid on after the sleeve, so that the trim wins up to 1.06.
    if (top.Style == TopStyle::SuperSuit) arm.Cover(0, 1.06f, top.Trim);

    Shape shape = arm.Loft(ArmSides);
    Beside(shape, Bone::RightUpperArm).BindChain({JointOf(Bone::RightUpperArm), JointOf(Bone::RightForearm, 0.055f)});
    return AddTwin(shape);
}

Shape Hands(const Look& look) {
    const Color tint = look.Gloves.value_or(look.Skin);
    Profile fist{{{-0.118f, 0.02f, 0.038f, 0.034f, {-0.012f, 0}},
                  {-0.085f, 0.034f, 0.052f, 0.048f, {-0.002f, 0}},
                  {-0.03f, 0.027f, 0.048f, 0.044f},
                  {0.012f, 0.023f, 0.027f, 0.027f}}};
    Shape hand = fist.Loft(ArmSides).Add(Rod({-0.008f, -0.025f, 0.028f}, {-0.026f, -0.08f, 0.052f}, 0.02f, 0.014f, 4));
    // The fist is modelled round the wrist and scaled before it is moved, so it grows from the
    // wrist: at 1.6 its lowest ring goes from -0.118 to -0.189.
    hand.Scale(look.Build.HandSize).Move(RestPosition(Bone::RightHand)).Paint(tint).Bind(Index(Bone::RightHand));
    return AddTwin(hand);
}

Shape Legs(const Look& look) {
    Shape leg = DressedLeg(look).Loft(LegSides, Ends::Open);
    // The stripe joins before OnLeg, so that it is moved, bound and mirrored with the leg.
    if (look.Legs.Style == LegWear::Tracksuit)
        leg.Add(Decal(leg, Patch({0, 0.55f}, {0.028f, 0.86f}), look.Legs.Trim, Facing::Right, 2));
    return AddTwin(OnLeg(leg));
}

Shape Shoes(const Look& look) {
    const Color tint = look.Shoes.Tint;
    const Color sole = look.Shoes.Style == ShoeStyle::Trainers ? Palette::White : Palette::Rubber;
    const float width = Lerp(1, look.Build.Legs, 0.7f);
    Shape shoe =
        Loft({ShoeSection(-0.072f, 0.038f * width, 0.11f, tint), ShoeSection(0.03f, 0.051f * width, 0.125f, tint),
              ShoeSection(0.13f, 0.055f * width, 0.066f, tint), ShoeSection(0.205f, 0.036f * width, 0.046f, tint)});
    // The test on the normal leaves out the end faces at heel and toe, which keep the shoe's tint
    // even where their centre is low.
    shoe.Smooth(55).PaintFaces(
        sole, [](Vec3 centre, Vec3 normal) { return centre.y < SoleHeight && std::abs(normal.z) < 0.9f; });
    const Vec3 ball = RestPosition(Bone::RightToe);
    // The foot's link starts 1 m straight behind the ball instead of at the ankle, so the chain
    // runs level along the shoe and bends at the toe joint.
    Beside(shoe, Bone::RightFoot)
        .BindChain({{Index(Bone::RightFoot), ball - Axis::Forward}, JointOf(Bone::RightToe, 0.02f)});

    if (look.Shoes.Style == ShoeStyle::Boots) {
        Profile shaft = BareLeg(look.Build).Between(0, BootHeight).Cover(0, BootHeight, tint, 0.007f);
        Shape boot = shaft.Loft(LegSides, Ends::Open);
        // Bound to thigh and shin before it joins the shoe, which already has its own foot and toe
        // binding.
        shoe.Add(OnLeg(boot));
    }
    return AddTwin(shoe);
}

Shape Greaves(const Look& look) {
    if (!look.Greaves) return {};
    // The swollen part stands off by 22 mm, clear of flared cuffs at 14 and boots at 7, and the
    // last centimetre at each end slopes back to the leg.
    Shape guard = BareLeg(look.Build)
                      .Between(0.19f, 0.58f)
                      .Cover(0.2f, 0.57f, {}, 0.022f)
                      .Paint(*look.Greaves)
                      .Loft(LegSides, Ends::Open);
    // With the rear cut away the guard is an open shell, so its inside can be seen and needs
    // drawing too.
    guard.RemoveFaces([](Vec3 centre, Vec3) { return centre.z < -0.02f; }).TwoSided().Gloss(0.3f);
    return AddTwin(OnLeg(guard));
}

}
