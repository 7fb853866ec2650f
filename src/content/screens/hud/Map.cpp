/*
 * Shows the city map in two views, a round minimap on the HUD and a large one in a panel, through
 * an orthographic camera above a flat picture of the city. AddMap builds the MiniMap, its rig and
 * its marks first, because the render target is attached to the camera that the rig creates, and
 * the views that show the targets come last. The order of click subscriptions matters: the opener
 * is recorded, then the panel opens, then the map changes size.
 */
#include <memory>

#include "content/city/CityPlaces.h"
#include "content/modelling/Canvas.h"
#include "content/screens/hud/HudParts.h"
#include "engine/render/Camera.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/input/widgets/TouchPad.h"
#include "game/ui/map/MapGestures.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"

namespace Content {

using namespace Ui;

namespace {

constexpr float MapDepth = -200;  ///< Out of reach of every other ray.
constexpr float CameraHeight = -100;
// Both targets have slightly more pixels than their views have canvas units: 320 for a view 288
// wide (300 less 6 on either side), and 960 for 940.
constexpr int MinimapPixels = 320;
constexpr int FullMapPixels = 960;
constexpr float FullMapSize = 940;
/// Metres of a map sprite at scale 1. On the full map, scales grow by a fixed sum; this keeps that modest.
constexpr float SpriteMetres = 0.6f;
constexpr float IconScale = 48;
constexpr float ArrowScale = 44;

struct PlaceKind {
    const char* Name;
    Icon Picture;
    Color Ink;
    std::vector<Landmark> Places;
};

// Kept out of PlaceKinds because it has no fixed landmark; the user's mark and the last legend row
// read it directly.
const PlaceKind UserMarker{"Your marker", Icon::Pin, Palette::Pink, {}};
// Feeds both the marks and the legend. An entry with no places, such as Metro, adds no mark but
// still gets its legend row.
const PlaceKind PlaceKinds[] = {
    {"Hospital", Icon::Hospital, Palette::Health, {Landmark::Hospital}},
    {"Police", Icon::Police, Palette::Blue, {Landmark::PoliceStation}},
    {"Garage", Icon::Garage, Palette::Orange, {Landmark::Garage}},
    // The stations bring their own marks.
    {"Metro", Icon::Metro, Palette::Teal, {}},
};

}

// Wraps the same picture with a density taken from its own width, so icons of different pixel
// sizes come out equally wide. A picture 128 pixels across gets 128 / 0.6, about 213 pixels to the
// metre, and so spans 0.6 metres; at IconScale 48 that is 28.8 metres.
SpritePtr OnMap(const SpritePtr& icon) {
    return MakeSprite(icon->Picture, icon->Name, Vec4(0), icon->Size.x / SpriteMetres);
}

namespace {

/// What the camera sees, pointing up from the middle.
SpritePtr ViewCone() {
    // Built on the first call and shared from then on. The pie runs from 230 to 310 degrees, 80
    // degrees wide and centred on 270.
    static const SpritePtr sprite = [] {
        const Ink light = Ink::Radial({64, 64}, 62, Palette::Spark, Palette::Spark.WithAlpha(0.1f));
        return MakeSprite(Canvas(128, 128).Fill(Figures::Pie({64, 64}, 62, 230, 310), light).Build(), "View cone");
    }();
    return sprite;
}

void AddMapRig(Scene& scene, MiniMap& map) {
    // Turned by 90 degrees to lie flat; the camera below has the same turn and so faces it
    // squarely.
    SceneObject& area = scene.Add("WorldSpace", {0, MapDepth, 0}, Euler(90, 0, 0));
    map.WorldSpace = area.Add<Widget>();
    map.WorldSpace->SetSizeDelta(Vec2(City::Extent));
    map.MapTexture = City::MapPicture();
    map.tintColor = Colors::White;

    Camera& camera = map.Object().AddChild("MapCamera", {0, CameraHeight, 0}, Euler(90, 0, 0)).Add<Camera>();
    camera.Orthographic = true;
    // The plane is 100 units from the camera (-100 less -200), and the extra 10 keeps it inside
    // the far clip: 110 in all. Moving either constant keeps this right as long as the camera
    // stays above the plane.
    camera.FarClip = CameraHeight - MapDepth + 10;
    camera.Clear = CameraClear::Color;
    camera.Background = Palette::Sea;  // As the map's corners, and read without waking its pixels.
    map.MiniMapCamera = camera;
}

void AddPlaceMarks(Scene& scene, MiniMap& map) {
    SceneObject& marks = scene.Add("MapMarks");
    for (const PlaceKind& kind : PlaceKinds) {
        for (const Landmark place : kind.Places) {
            AddMapMark(marks.AddChild(kind.Name, City::At(place).Position), kind.Picture, kind.Ink);
        }
    }

    map.UserMark = marks.AddChild("UserMark");
    // Hidden at the start, since no marker has been set yet.
    map.UserMark->SetActive(false);
    // Layer 2 puts the user's marker below the player's 3, so the two still sort predictably when
    // they share a spot.
    AddMapMark(*map.UserMark, UserMarker.Picture, UserMarker.Ink, true).SortLayer = 2;

    map.PlayerMark = marks.AddChild("PlayerMark");
    MarkForMiniMap& player = map.PlayerMark->Add<MarkForMiniMap>();
    player.IconImage = OnMap(Icons::Colored(Icon::Heading));
    player.IconScale = IconScale;
    player.SortLayer = 3;
}

// Returns the whole disc as a button without saying what a click does; AddMap subscribes that, and
// the pause menu raises the same click.
Button& AddMinimap(SceneObject& hud, MiniMap& map, const TexturePtr& picture) {
    SceneObject& disc = Group(hud, "Minimap", At(Anchor::TopLeft, {Margin, -Margin}, Vec2(MinimapSize)));
    disc.Get<Widget>()->RoundHitArea = true;
    disc.Add<Image>(Skin::Disc(), Palette::Panel.WithAlpha(0.8f));
    TextureView& view = Group(disc, "View", Fill(Insets::All(6))).Add<TextureView>();
    view.Picture = picture;
    view.CornerRadius = MinimapSize;

    map.VisibleAreaImage = Picture(disc, "ViewCone", Centered({210, 210}), ViewCone()).Object();
    map.PlayerIcon = Picture(disc, "Player", Centered({44, 44}), Icons::Colored(Icon::Heading)).Object();
    map.m_NoSignalPanel = Picture(disc, "NoSignal", Fill(Insets::All(4)), Skin::Disc(), Palette::Panel).Object();
    map.m_NoSignalPanel->SetActive(false);
    Heading(*map.m_NoSignalPanel, "Text", Fill(), "NO SIGNAL", 36).Tint = MutedText;

    Picture(disc, "Rim", Fill(), Skin::ThinRing());
    SceneObject& north =
        Picture(disc, "North", Around(Anchor::Top, {0, -4}, {40, 40}), Skin::Disc(), Palette::Panel).Object();
    Heading(north, "Text", Fill(), "N", 25);
    BindKey(disc, "M");
    // BindKey has to run first, as it supplies the "Key" child. On the 300-unit disc these anchors
    // fall 105 right of the centre and 111 below it, about 153 away, so the label sits on the rim.
    disc.Find("Key")->Get<Widget>()->SetAnchors({0.85f, 0.13f}, {0.85f, 0.13f});
    return disc.Add<Button>();
}

void AddLegendRow(SceneObject& legend, std::string name, SpritePtr icon) {
    // The width of 0 is a placeholder: the legend's stack has FillsAcross set and gives the row
    // its width.
    SceneObject& row = Group(legend, name, Centered({0, 64}));
    Picture(row, "Icon", At(Anchor::Left, {}, {60, 60}), std::move(icon));
    Text(row, "Text", Fill({82, 0, 0, 0}), std::move(name), 36, Anchor::Left);
}

void AddLegend(SceneObject& card) {
    // Seven rows of 64 with six gaps of 8 take 496 of the 560 units and end 646 below the card's
    // top. The help text begins at 660, so one more row would run into it.
    SceneObject& legend = Group(card, "Legend", At(Anchor::TopLeft, {56, -150}, {380, 560}));
    StackLayout& rows = legend.Add<StackLayout>();
    rows.Spacing = 8;
    rows.FillsAcross = true;
    AddLegendRow(legend, "You", Icons::Colored(Icon::Heading));
    for (const PlaceKind& kind : PlaceKinds) AddLegendRow(legend, kind.Name, Icons::Badge(kind.Picture, kind.Ink));
    AddLegendRow(legend, "Quest", Icons::Badge(Icon::Quest, Palette::Amber));
    AddLegendRow(legend, UserMarker.Name, Icons::Badge(UserMarker.Picture, UserMarker.Ink));

    const char* help = "Drag to move, pinch or scroll to zoom. Press and hold to set your marker.";
    Paragraph(card, "Help", At(Anchor::BottomLeft, {56, 190}, {380, 150}), help, 28, Anchor::BottomLeft).Tint =
        MutedText;
}

}

void AddFullMapView(SceneObject& card, const TexturePtr& picture) {
    SceneObject& area = Group(card, "FullMap", At(Anchor::Right, {-30, 0}, Vec2(FullMapSize)));
    TextureView& view = area.Add<TextureView>();
    view.Picture = picture;
    view.CornerRadius = 20;

    TouchPad& scroll = area.Add<TouchPad>();
    scroll.HorizontalAxisName = MiniMap::HorizontalScrollAxis;
    scroll.VerticalAxisName = MiniMap::VerticalScrollAxis;
    // Scales a drag by the canvas's design width over the map's width. With a design width of 1920
    // the factor would be about 2.04.
    scroll.Sensitivity = ScreenCanvas().DesignSize.x / FullMapSize;
    area.Add<ZoomPinch>();
    area.Add<TouchPadForUserMark>().MainRect = area.Get<Widget>();
}

namespace {

/// Back leads to where the map was opened: the pause panel stays paused, the HUD plays on.
void ReturnsToItsOpener(Button& open, Button& close) {
    // Shared by both handlers, because it must outlive this function: the open click writes it and
    // the close click reads it.
    auto opener = std::make_shared<Ref<Animator>>();
    // Subscribed before the map opens, so that it still sees the panel that was up.
    open.Clicked.Subscribe(&open, [opener] { *opener = UIGame::Instance()->PanelManager->GetCurrentPanel(); });
    WithBackKey(close).Clicked.Subscribe(&close, [opener] {
        UIGame& game = *UIGame::Instance();
        // Leaves without Resume, so the game stays paused behind the pause panel. An empty opener,
        // or a different panel, falls through to the game panel and resumes play.
        if (*opener && *opener == game.PausePanel) return game.PanelManager->OpenPanel(game.PausePanel);
        game.PanelManager->OpenPanel(game.GamePanel);
        game.Resume();
    });
}

// The map's size is changed in a subscription of its own, so it is restored on closing whichever
// panel Back returns to.
Callback<> ShowsMap(MiniMap& map, bool full) {
    return {&map, [&map, full] { map.ChangeMapSize(full); }};
}

}

/// The map camera draws into the device's copy alone, so the pixels here are only the blank it starts from.
TexturePtr CameraTarget(int pixels) {
    Texture blank(pixels, pixels);
    // Captures the size by value, since the callback can run long after this function has
    // returned; it makes another blank of the same size.
    blank.LetGoOnceDrawn([pixels] { return Texture(pixels, pixels); });
    return Share(std::move(blank));
}

void AddMap(Scene& scene) {
    MiniMap& map = scene.Add("MiniMap").Add<MiniMap>();
    map.ZoomSpeed = 4;
    map.FullMapOrthographicSize = 400;
    AddMapRig(scene, map);
    AddPlaceMarks(scene, map);

    // The camera's target, the MiniMap's picture and the small view all share one texture. The
    // large target is merely stored in FullMapPicture here, and the camera starts on the small
    // one.
    const TexturePtr small = map.MiniMapCamera->Target = map.MiniMapPicture = CameraTarget(MinimapPixels);
    const TexturePtr large = map.FullMapPicture = CameraTarget(FullMapPixels);
    Animator& panel = AddGamePanel(scene, "Map");
    SceneObject& card = AddCard(panel.Object(), "City map", {1440, 1000});
    AddLegend(card);
    AddFullMapView(card, large);

    Button& open = AddMinimap(Hud(scene), map, small);
    Button& close =
        TextButton(card, "Back", At(Anchor::BottomLeft, {56, 40}, {370, 120}), "BACK", Style::Primary, Icon::Back);
    // Must come before OpensPaused: once the map panel is open, GetCurrentPanel would no longer
    // give the panel that the player came from.
    ReturnsToItsOpener(open, close);
    OpensPaused(open, panel);
    open.Clicked.Subscribe(ShowsMap(map, true));
    // The same key that opens the map through the minimap also closes it.
    close.Object().Add<KeyButton>(std::vector<Key>{"M"});
    close.Clicked.Subscribe(ShowsMap(map, false));
}

float MapIconScale() {
    return IconScale;
}

// Expects an object already placed in the scene. Without an arrow ArrowImage is null, though
// ArrowScale is set either way; with one, the arrow takes the mark's colour.
MarkForMiniMap& AddMapMark(SceneObject& object, Icon icon, Color color, bool withArrow) {
    MarkForMiniMap& mark = object.Add<MarkForMiniMap>();
    mark.IconImage = OnMap(Icons::Badge(icon, color));
    mark.IconScale = IconScale;
    mark.ArrowImage = withArrow ? OnMap(Icons::Colored(Icon::Heading, color)) : nullptr;
    mark.ArrowScale = ArrowScale;
    return mark;
}

}
