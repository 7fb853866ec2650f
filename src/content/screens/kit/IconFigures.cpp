/*
 * Draws the icons as vector figures in a square of 100 units, with x growing to the right and y
 * downward. Figures are joined with |, cut with - and intersected with &, so the order matters: a
 * hole is cut first, and what should show inside it is joined afterwards. The helpers hold the
 * base shapes, and Icons::FigureOf picks one by icon, then turns, flips, scales or combines it
 * where needed. Nothing is cached here, so a call builds its figure anew.
 */
#include "content/modelling/Figure.h"
#include "content/screens/kit/Icons.h"

namespace Content {

namespace {

using namespace Figures;

constexpr Vec2 Middle{50, 50};
constexpr float Limb = 11;
constexpr float Stroke = 13;

Figure Path(const Outline& course, float width) {
    return Line(course, width);
}

/// A polygon with rounded corners.
Figure Soft(const Outline& rim, float rounding = 3) {
    // Growing moves the edges outward, so the visible shape is larger than its points. The
    // triangle of Icon::Play starts at x = 28 and, with a rounding of 6, shows from x = 22.
    return Polygon(rim).Grown(rounding);
}

Figure Slab(float left, float top, float right, float bottom, float rounding = 4) {
    return BoxBetween({left, top}, {right, bottom}, rounding);
}

// Arms and legs are one stroke each, running from hand to hand and from foot to foot. Their points
// have to pass by the neck and through the hip, or the limbs come off the body. An arm stroke may
// also start at the neck and show a single arm, as the crouching figure does.
Figure Person(Vec2 head, Vec2 neck, Vec2 hip, const Outline& arms, const Outline& legs) {
    return Circle(head, 10) | Line(neck, hip, 17) | Path(arms, Limb - 2) | Path(legs, Limb);
}

Figure Chevron() {
    return Path({{62, 18}, {30, 50}, {62, 82}}, 16);
}

Figure Arrow(Vec2 tail, Vec2 tip, float width) {
    // Back runs from the tip towards the tail and side is the same vector turned by a right angle,
    // so the barbs stand at 45 degrees. For a tail at (10, 50), a tip at (66, 50) and a width of
    // 10, back is (-17, 0) and the barbs end at (49, 33) and (49, 67). Tail and tip must differ,
    // or there is no direction to normalize.
    const Vec2 back = Normalized(tail - tip) * width * 1.7f;
    const Vec2 side(-back.y, back.x);
    return Line(tail, tip, width) | Path({tip + back + side, tip, tip + back - side}, width);
}

Figure Door() {
    // The frame is left open on its left side between y = 28 and y = 72, which is where the arrow
    // of the enter and exit icons passes through.
    return Path({{52, 28}, {52, 14}, {86, 14}, {86, 86}, {52, 86}, {52, 72}}, 9);
}

Figure Fist() {
    // The count of Repeated includes the first figure: four fingers, 17 apart, start at x = 18,
    // 35, 52 and 69. A rounding of half their width makes the ends fully round.
    const Figure fingers = Slab(18, 18, 33, 50, 7.5f).Repeated(4, {17, 0});
    const Figure thumb = Slab(12, 46, 58, 62, 8);
    const Figure palm = Soft({{22, 56}, {81, 56}, {78, 68}, {68, 78}, {68, 88}, {34, 88}, {34, 78}, {24, 68}});
    // The thumb, grown by 3, is cut out first and then put back at its true size. That leaves a
    // gap of 3 units around it, without which it would melt into the fist.
    return ((fingers | palm) - thumb.Grown(3)) | thumb;
}

Figure Cartridge() {
    // CurveTo with two points takes a control point and an end. The nose closes at y = 36, the
    // case begins at 40, and the base follows 3 units below the case, so the parts stay apart.
    const Outline nose = Pen({41, 36}).CurveTo({41, 18}, {50, 8}).CurveTo({59, 18}, {59, 36});
    return Polygon(nose) | Slab(40, 40, 60, 82, 1) | Slab(38, 85, 62, 92, 2);
}

Figure PistolSide() {
    const Figure frame = Slab(8, 24, 92, 44) | Slab(12, 19, 20, 26, 1) | Slab(82, 19, 88, 26, 1);
    return frame | Soft({{20, 44}, {42, 44}, {33, 80}, {11, 80}}) | Path({{38, 58}, {54, 58}, {58, 44}}, 5);
}

Figure RocketUp() {
    const Outline hull = Pen({39, 72}).CurveTo({28, 28}, {50, 0}).CurveTo({72, 28}, {61, 72});
    // Mirrored keeps the figure and adds its reflection about the given x, so the fin reaching x =
    // 23 gets a twin reaching 77. Flipped leaves only the reflection.
    const Figure fins = Soft({{36, 52}, {23, 68}, {23, 80}, {38, 70}}, 1.5f).Mirrored(50);
    return (Polygon(hull) - Circle({50, 34}, 6.5f)) | fins | Soft({{44, 80}, {56, 80}, {50, 98}}, 2);
}

Figure Grapnel() {
    // The call to Mirrored belongs to the barb alone. Angles run clockwise from the right, so 195
    // to 345 passes over the top at 270 and the arc ends near both barbs.
    const Figure claw = Arc({50, 40}, 27, 195, 345, 9) | Soft({{18, 30}, {32, 36}, {20, 50}}, 1).Mirrored(50);
    // The rope ends at y = 102, outside the square, until the turn by 40 degrees about the middle
    // brings that end to about (17, 90). Drawn upright, it would be cut off.
    return (claw | Line({50, 6}, {50, 66}, 10) | Ring({50, 77}, 9, 7) | Line({50, 88}, {50, 102}, 6))
        .Turned(40, Middle);
}

Figure PointingHand() {
    // The fingers run down to y = 66 while the palm begins at 56, so they overlap and join. Above
    // the palm, gaps of one unit keep them apart.
    const Figure fingers = Slab(34, 8, 49, 66, 7.5f) | Slab(50, 36, 62, 66, 6) | Slab(63, 41, 75, 66, 6);
    return fingers | Slab(76, 47, 87, 70, 5.5f) | Slab(34, 56, 87, 92, 16) | Line({19, 58}, {42, 82}, 14);
}

Figure CarFront() {
    // The window is cut from the cabin alone, before the body is joined, and ends at y = 43, where
    // the body begins.
    const Figure cabin =
        Soft({{30, 20}, {70, 20}, {80, 46}, {20, 46}}, 4) - Polygon({{32, 25}, {68, 25}, {75, 43}, {25, 43}});
    const Figure body = Slab(8, 43, 92, 74, 9) - Circle({24, 58}, 6.5f).Mirrored(50) - Slab(38, 56, 62, 62, 3);
    return cabin | body | Slab(14, 68, 30, 86).Mirrored(50);
}

/// From its right side, riding to the right.
Figure MotorbikeSide() {
    const Figure wheels = (Circle({21, 68}, 16) - Circle({21, 68}, 8)) | (Circle({79, 68}, 16) - Circle({79, 68}, 8));
    const Figure tank = Soft({{36, 42}, {60, 38}, {66, 50}, {42, 56}}, 4);
    const Figure seat = Soft({{14, 40}, {40, 38}, {40, 46}, {18, 48}}, 3);
    const Figure frame =
        Path({{21, 68}, {44, 54}, {60, 54}}, 7) | Line({79, 68}, {68, 28}, 7) | Line({60, 27}, {76, 22}, 6);
    return wheels | tank | seat | frame;
}

/// From its right side, riding to the right: thin wheels far apart under a diamond frame, unlike the motorbike.
Figure BicycleSide() {
    const Figure wheels = Ring({22, 66}, 18, 5) | Ring({78, 66}, 18, 5);
    const Figure frame = Path({{22, 66}, {44, 66}, {36, 40}, {22, 66}}, 5) | Path({{44, 66}, {70, 40}, {36, 40}}, 5);
    const Figure fork = Line({78, 66}, {68, 30}, 5) | Line({62, 28}, {74, 26}, 6);
    const Figure saddle = Line({28, 34}, {42, 34}, 7) | Line({36, 34}, {38, 42}, 4);
    return wheels | frame | fork | saddle;
}

/// From its right side, flying to the right: the cabin's bubble, the boom, the rotor above and the skids below.
Figure HelicopterSide() {
    const Figure cabin = Ellipse({60, 52}, {26, 17}) - Ellipse({70, 47}, {11, 8});
    const Figure boom =
        Soft({{8, 44}, {40, 46}, {40, 56}, {8, 50}}, 2) | Soft({{4, 32}, {12, 32}, {14, 52}, {6, 52}}, 2);
    // The mast reaches down to y = 36 and the top of the cabin is at 35, so the rotor stays
    // attached. Moving either one has to keep that overlap.
    const Figure rotor = Line({18, 24}, {96, 24}, 7) | Line({58, 24}, {58, 36}, 7);
    const Figure skids = Line({40, 80}, {86, 80}, 6) | Line({48, 66}, {46, 80}, 5) | Line({72, 66}, {74, 80}, 5);
    return cabin | boom | rotor | skids;
}

/// From its right side, the gun to the right.
Figure TankSide() {
    // The four wheels are holes in the track. The hull, grown by 3, ends at y = 57, which leaves a
    // thin line of one unit above the track at 58.
    const Figure track = Slab(8, 58, 92, 84, 13) -
                         (Circle({22, 71}, 6) | Circle({41, 71}, 6) | Circle({59, 71}, 6) | Circle({78, 71}, 6));
    const Figure hull = Soft({{10, 44}, {84, 44}, {92, 54}, {8, 54}}, 3);
    const Figure turret = Soft({{28, 24}, {58, 24}, {66, 40}, {24, 40}}, 4);
    return track | hull | turret | Line({60, 30}, {96, 26}, 6);
}

Figure Notes() {
    const Figure heads = Ellipse({27, 76}, {14, 11}) | Ellipse({69, 68}, {14, 11});
    // The stems are flush with the right side of the heads: 37 plus half the width of 8 is 41, the
    // same as 27 + 14, and likewise 83 for the second note.
    return heads | Path({{37, 74}, {37, 22}, {79, 13}, {79, 66}}, 8) | Line({40, 29}, {76, 21}, 13);
}

Figure Skip() {
    return Soft({{22, 24}, {62, 50}, {22, 76}}, 4) | Slab(68, 20, 81, 80);
}

Figure Cog() {
    // The teeth start 20 units from the middle, inside the disc of 32, so they join without a
    // seam, and they reach out to 43.
    return (Circle(Middle, 32) | Slab(41, 7, 59, 30).RepeatedAround(8, Middle)) - Circle(Middle, 14);
}

Figure FoldedMap() {
    const Figure leaf = Soft({{10, 24}, {32, 16}, {32, 76}, {10, 84}}, 2);
    // With its rounding the leaf covers x = 8 to 34. Flipping it about 35.5 gives 37 to 63 and
    // moving it by 58 gives 66 to 92, so the folds are gaps of 3 units and the map stays centred.
    return leaf | leaf.Flipped(35.5f) | leaf.Moved({58, 0});
}

Figure Cart() {
    const Figure basket = Soft({{28, 30}, {88, 30}, {80, 54}, {34, 54}});
    return basket | Path({{8, 16}, {21, 16}, {34, 68}, {80, 68}}, 8) | Circle({39, 84}, 7.5f) | Circle({74, 84}, 7.5f);
}

Figure Padlock() {
    // The shackle goes from 180 over 270 to 360 degrees, that is over the top, and both its ends
    // at y = 46 lie inside the body, which begins at 42.
    const Outline shackle = Pen({33, 46}).Arc({50, 31}, 17, 180, 360).LineTo({67, 46});
    return (Slab(18, 42, 82, 90, 9) - Circle({50, 61}, 7) - Line({50, 62}, {50, 76}, 7)) | Path(shackle, 10);
}

Figure Speaker() {
    const Figure cone = Soft({{10, 39}, {26, 39}, {46, 20}, {46, 80}, {26, 61}, {10, 61}});
    return cone | Arc({48, 50}, 20, -45, 45, 8) | Arc({48, 50}, 38, -48, 48, 8);
}

/// A bulb, its tube and a flaring bell, blowing to the right.
Figure CarHorn() {
    const Figure bell = Soft({{30, 44}, {58, 40}, {84, 18}, {84, 82}, {58, 60}, {30, 56}}, 2);
    return bell | Circle({22, 50}, 15) | Arc({84, 50}, 10, -60, 60, 6);
}

Figure OpenEye() {
    // The curves reach only halfway to their control points: the upper lid peaks at y = (50 - 2 *
    // 4 + 50) / 4 = 23 and the lower one at 77. The hole of radius 19 must stay within that
    // height.
    const Outline lids = Pen({6, 50}).CurveTo({50, -4}, {94, 50}).CurveTo({50, 104}, {6, 50});
    return (Polygon(lids) - Circle(Middle, 19)) | Circle(Middle, 11);
}

Figure TShirt() {
    // Half a shirt, both ends of which lie on x = 50, so that its reflection closes the outline
    // without a gap.
    const Outline half{{50, 18}, {36, 16}, {8, 32}, {17, 48}, {29, 42}, {29, 86}, {50, 86}};
    return Soft(half, 2).Mirrored(50) - Circle({50, 12}, 14);
}

Figure CutGem() {
    const Figure stone = Soft({{28, 18}, {72, 18}, {91, 40}, {50, 88}, {9, 40}}, 2);
    return stone - Line({4, 40}, {96, 40}, 3) - Path({{42, 14}, {33, 40}, {50, 88}}, 3).Mirrored(50);
}

Figure HeartShape() {
    // The control points lie outside the square on purpose of the shape, but the curve does not
    // follow them that far: its left side turns back at about x = 11.
    const Outline rim = Pen({50, 88}).CurveTo({-22, 42}, {24, -8}, {50, 28}).CurveTo({76, -8}, {122, 42}, {50, 88});
    return Soft(rim, 1);
}

Figure ShieldShape() {
    const Outline rim = Pen({50, 9}).LineTo({83, 21}).CurveTo({86, 72}, {50, 91}).CurveTo({14, 72}, {17, 21});
    return Soft(rim, 2);
}

Figure Cup() {
    const Outline bowl = Pen({28, 12}).LineTo({72, 12}).CurveTo({74, 60}, {50, 62}).CurveTo({26, 60}, {28, 12});
    const Outline handle = Pen({28, 22}).LineTo({12, 22}).CurveTo({12, 46}, {34, 48});
    return Soft(bowl, 1) | Path(handle, 7).Mirrored(50) | Slab(44, 58, 56, 80) | Slab(29, 77, 71, 90);
}

Figure Present() {
    // The ribbon is a cut with square corners that begins above the lid and ends below the box, so
    // it goes through both completely.
    const Figure box = (Slab(12, 32, 88, 48) | Slab(18, 52, 82, 90)) - Slab(46, 30, 54, 92, 0);
    // The loop is turned about its own centre before it is mirrored, so the two loops lean in
    // opposite directions.
    return box | Ellipse({36, 20}, {12, 7}).Stroked(6).Turned(25, {36, 20}).Mirrored(50);
}

Figure Train() {
    const Figure cab = Slab(20, 8, 80, 76, 15) - Slab(29, 21, 71, 45) - Circle({35, 61}, 6).Mirrored(50);
    return cab | Line({35, 79}, {24, 91}, 8).Mirrored(50);
}

Figure Wrench() {
    // The slot begins at y = -4, above the top of the head at -1, so the jaw is open. Upright the
    // head leaves the square, and the turn by 45 degrees brings it back inside.
    const Figure head = Circle({50, 22}, 23) - Slab(41, -4, 59, 24, 5);
    return (head | Line({50, 40}, {50, 92}, 17)).Turned(45, Middle);
}

Figure SkullFace() {
    const Figure bone = Ellipse({50, 43}, {37, 34}) | Slab(30, 60, 70, 91, 6);
    return bone - Circle({35, 47}, 10).Mirrored(50) - Soft({{50, 60}, {54, 68}, {46, 68}}, 1) -
           Line({43, 80}, {43, 94}, 3.5f).Mirrored(50);
}

Figure Banner() {
    const Outline cloth =
        Pen({26, 16}).CurveTo({46, 2}, {62, 30}, {86, 16}).LineTo({86, 54}).CurveTo({62, 68}, {46, 40}, {26, 54});
    return Polygon(cloth) | Line({21, 12}, {21, 89}, 9);
}

Figure Exclamation() {
    return Soft({{43, 14}, {57, 14}, {54, 58}, {46, 58}}, 5) | Circle({50, 81}, 10.5f);
}

Figure PlusSign(float width) {
    return Box(Middle, {74, width}, 5) | Box(Middle, {width, 74}, 5);
}

}

// There is no default case, so compilers that check switches over enumerations can point out an
// icon without a figure. Icon::None leaves the switch and ends in Fail, so callers have to sort it
// out beforehand.
Figure Icons::FigureOf(Icon icon) {
    switch (icon) {
        case Icon::None: break;

        case Icon::Jump:
            return Person({54, 14}, {52, 34}, {47, 52}, {{22, 16}, {34, 32}, {52, 33}, {70, 34}, {82, 18}},
                          {{20, 80}, {40, 72}, {47, 52}, {68, 58}, {62, 78}}) |
                   Line({36, 94}, {68, 94}, 6);
        case Icon::Sprint:
            return Person({68, 15}, {58, 35}, {48, 56}, {{32, 42}, {42, 29}, {58, 33}, {70, 48}, {86, 44}},
                          {{18, 76}, {38, 75}, {48, 56}, {65, 69}, {60, 90}}) |
                   Line({6, 30}, {22, 30}, 5) | Line({8, 56}, {28, 56}, 5);
        case Icon::Crouch:
            return Person({62, 24}, {52, 43}, {36, 62}, {{52, 43}, {64, 55}, {80, 50}},
                          {{16, 86}, {36, 84}, {36, 62}, {62, 68}, {60, 86}});
        case Icon::Fly:
            return Person({67, 30}, {55, 45}, {40, 61}, {{52, 66}, {60, 58}, {57, 45}, {76, 44}, {92, 30}},
                          {{10, 78}, {26, 72}, {40, 61}, {32, 78}, {18, 91}}) |
                   Soft({{50, 31}, {10, 30}, {20, 42}, {12, 58}, {28, 57}}, 1.5f);
        case Icon::Punch: return Fist();
        case Icon::Kick:
            return Person({22, 18}, {31, 37}, {44, 55}, {{12, 56}, {16, 42}, {31, 36}, {46, 31}, {50, 20}},
                          {{38, 90}, {38, 72}, {44, 55}, {66, 45}, {89, 32}});
        case Icon::Rope: return Grapnel();
        case Icon::Aim:
            return Ring(Middle, 31, 8) | Line({50, 8}, {50, 30}, 8).RepeatedAround(4, Middle) | Circle(Middle, 6);
        case Icon::Fire: return Cartridge().Scaled(1.12f, Middle).Turned(45, Middle);
        case Icon::Pistol: return PistolSide();
        case Icon::Rocket: return RocketUp().Turned(45, Middle);
        // The arc stops at 315 degrees, near (73, 27). That is the middle of the triangle's long
        // side, from which the triangle points clockwise along the circle.
        case Icon::Reload: return Arc(Middle, 32, 25, 315, 12) | Soft({{86, 14}, {86, 42}, {58, 42}}, 2);
        case Icon::Tap: return PointingHand();

        case Icon::GetIn: return Door() | Arrow({10, 50}, {66, 50}, 10);
        // Flipping moves the opening of the door to its right side, so the arrow still leaves
        // through the gap.
        case Icon::GetOut: return Door().Flipped(50) | Arrow({36, 50}, {90, 50}, 10);
        case Icon::Car: return CarFront();
        case Icon::Motorbike: return MotorbikeSide();
        case Icon::Tank: return TankSide();
        case Icon::Gas:
            return Soft({{38, 13}, {62, 13}, {69, 87}, {31, 87}}, 7) - Line({40, 24}, {60, 24}, 6).Repeated(5, {0, 13});
        case Icon::Brake: return Slab(10, 24, 90, 76, 11) - Line({26, 38}, {26, 62}, 7).Repeated(4, {16, 0});
        case Icon::Left: return Chevron();
        case Icon::Right: return Chevron().Flipped(50);
        // Positive angles turn clockwise on the screen, which takes the chevron from left to up.
        case Icon::Up: return Chevron().Turned(90, Middle);
        case Icon::Down: return Chevron().Turned(-90, Middle);
        case Icon::Music: return Notes();
        case Icon::Next: return Skip();
        case Icon::Previous: return Skip().Flipped(50);
        case Icon::Horn: return CarHorn();
        case Icon::Helicopter: return HelicopterSide();
        case Icon::Bicycle: return BicycleSide();

        case Icon::Pause: return Slab(22, 16, 42, 84, 5).Mirrored(50);
        case Icon::Play: return Soft({{28, 18}, {82, 50}, {28, 82}}, 6);
        case Icon::Settings: return Cog();
        case Icon::Close: return Line({24, 24}, {76, 76}, Stroke + 2).Mirrored(50);
        case Icon::Back: return Arrow({84, 50}, {18, 50}, Stroke + 1);
        case Icon::Check: return Path({{16, 52}, {39, 75}, {84, 27}}, Stroke + 3);
        case Icon::Plus: return PlusSign(17);
        case Icon::Home:
            // The doorway runs down to y = 96, past the wall's lower edge at 88, so that it is
            // open at the bottom.
            return Soft({{50, 12}, {90, 48}, {77, 48}, {77, 85}, {23, 85}, {23, 48}, {10, 48}}) - Slab(41, 60, 59, 96);
        case Icon::Map: return FoldedMap();
        case Icon::Shop: return Cart();
        case Icon::Lock: return Padlock();
        case Icon::Info: return Circle(Middle, 43) - Circle({50, 29}, 7) - Line({50, 47}, {50, 72}, 12);
        // The arc goes round by the bottom and leaves 76 degrees free at the top, between 232 and
        // 308, where the bar stands.
        case Icon::Power: return Arc({50, 54}, 32, -52, 232, 11) | Line({50, 12}, {50, 48}, 11);
        case Icon::Sound: return Speaker();
        case Icon::Eye: return OpenEye();
        case Icon::Video: return Slab(8, 27, 66, 75, 9) | Soft({{73, 46}, {90, 33}, {90, 69}, {73, 56}}, 2);
        case Icon::Shirt: return TShirt();

        case Icon::Money:
            // The disc of 12 goes back into the hole of 17 and leaves a ring 5 units wide. The
            // turn comes last, so that it tilts the whole note.
            return ((Slab(6, 24, 94, 76, 7) - Circle(Middle, 17) - Circle({18, 50}, 4.5f).Mirrored(50)) |
                    Circle(Middle, 12))
                .Turned(-12, Middle);
        case Icon::Gem: return CutGem();
        case Icon::Heart: return HeartShape();
        case Icon::Bolt: return Soft({{60, 7}, {21, 57}, {46, 57}, {40, 93}, {79, 41}, {54, 41}}, 2);
        case Icon::Shield: return ShieldShape();
        // The first cartridge is moved left by one step, so the three stand at x = 22, 50 and 78.
        case Icon::Ammo: return Cartridge().Moved({-28, 0}).Repeated(3, {28, 0});
        case Icon::Star: return Star({50, 54}, 5, 43, 20).Grown(4);
        case Icon::Trophy: return Cup();
        case Icon::Crown:
            return Soft({{10, 28}, {32, 48}, {50, 18}, {68, 48}, {90, 28}, {80, 68}, {20, 68}}) | Slab(18, 75, 82, 86);
        case Icon::Gift: return Present();
        case Icon::Clock: return Ring(Middle, 38, 10) | Path({{50, 28}, {50, 52}, {66, 61}}, 9);
        // Scaling about (50, 66) brings the mark to y = 34 to 80, so it stays inside the triangle
        // as a hole.
        case Icon::Warning: return Soft({{50, 15}, {88, 82}, {12, 82}}, 6) - Exclamation().Scaled(0.56f, {50, 66});

        case Icon::Quest: return Exclamation();
        case Icon::Metro: return Train();
        case Icon::Hospital: return PlusSign(27);
        case Icon::Police: return ShieldShape() - Star({50, 48}, 5, 24, 10);
        case Icon::Garage: return Wrench();
        case Icon::Pin: return (Circle({50, 37}, 30) | Soft({{26, 53}, {74, 53}, {50, 92}}, 2)) - Circle({50, 37}, 12);
        case Icon::Heading: return Soft({{50, 10}, {81, 85}, {50, 68}, {19, 85}});
        case Icon::Skull: return SkullFace();
        // The ellipse has its centre at y = 88, and the slab keeps only what is above that line,
        // which gives shoulders with a flat base.
        case Icon::Person: return Circle({50, 29}, 19) | (Ellipse({50, 88}, {36, 34}) & Slab(0, 0, 100, 88));
        case Icon::Flag: return Banner();
    }
    Fail("No figure for the icon " + EnumName(icon));
}

}
