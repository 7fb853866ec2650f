/*
 * Sets up the sound that surrounds the player: background music, car radio stations with their
 * panel, and ambient zones. The functions add objects to a scene and fill their components with
 * clips from Sounds, while the playing itself is left to those components.
 */
#include "content/sounds/Soundscape.h"

#include "content/city/CityPlaces.h"
#include "content/screens/kit/Ui.h"
#include "content/sounds/Sounds.h"
#include "game/core/music/AmbientSoundPoint.h"
#include "game/core/music/BackgroundMusic.h"
#include "game/core/music/RadioManager.h"

namespace Content {

namespace {

/// In the order of the stations.
constexpr struct {
    Icon Emblem;
    Color Ground;
} StationLogos[] = {{Icon::Bolt, Palette::Gems}, {Icon::Music, Palette::Health}, {Icon::Star, Palette::Stamina}};

void BuildAmbientSource(SceneObject& root) {
    AudioSource& source = root.Add<AudioSource>();
    source.Loop = true;
    source.Positional = true;
    source.Rolloff = AudioRolloff::Linear;
    // Full volume within 45 of the source; no outer distance is set here.
    source.MinDistance = 45;
}

AmbientSoundPoint& AddZone(SceneObject& parent, const char* sound, Vec3 position, float radius, float volume) {
    SceneObject& object = parent.AddChild(sound);
    object.SetPosition(position);
    AmbientSoundPoint& zone = object.Add<AmbientSoundPoint>();
    zone.SwitchingDistance = radius;
    zone.AmbiantPointPrefab = Template::Shared("AmbientSource", BuildAmbientSource);
    // The quiet level is always a fifth of the loud one: the city's 0.45 gives 0.09.
    zone.AmbientPoints = {
        {.Name = sound, .AmbientSound = Sounds::Get(sound), .MaxVolume = volume, .MinVolume = volume / 5}};
    return zone;
}

}

void AddMusicPlayer(Scene& scene) {
    SceneObject& object = scene.Add("BackgroundMusic");
    object.Add<AudioSource>();
    BackgroundMusic& music = object.Add<BackgroundMusic>();
    music.Clips = Sounds::MenuTunes();
    music.TimeQuestClip = Sounds::TimedQuestLoop();
}

void AddRadio(Scene& scene) {
    RadioManager& radio = scene.Add("Radio").Add<RadioManager>();
    for (std::size_t index = 0; const Sounds::Station& station : Sounds::Stations()) {
        // The remainder wraps round, so a fourth station would get the first logo again and not
        // read past the array.
        const auto& logo = StationLogos[index++ % std::size(StationLogos)];
        radio.Stations.push_back({station.Name, Icons::Badge(logo.Emblem, logo.Ground), station.Tunes});
    }

    SceneObject& panel =
        Ui::Plate(*scene.Find("UI/Canvas/Game"), "Radio", Ui::Around(Anchor::Bottom, {0, 80}, {330, 76})).Object();
    panel.SetActive(false);
    radio.RadioPanel = panel;
    // Needs the loop above to have run and added at least one station, since it takes the first
    // one's logo.
    radio.RadioLogoImage =
        Ui::Picture(panel, "Logo", Ui::At(Anchor::Left, {10, 0}, Vec2(58)), radio.Stations[0].LogoSprite);
    radio.RadioNameText = Ui::Heading(panel, "Station", Ui::Fill({76, 0, 14, 0}), "", 30);
}

void AddAmbience(Scene& scene) {
    SceneObject& root = scene.Add("Ambience");
    root.AddChild(AmbientSoundPoint::PointsParetName);
    // The other zones are added as children of this object and not of the root, which makes them
    // nested.
    SceneObject& city = AddZone(root, "City", {}, 480, 0.45f).Object();
    AddZone(city, "Park", City::At(Landmark::Lawn).Position, 120, 0.6f);
    for (Landmark shore : {Landmark::Beach, Landmark::Marina})
        AddZone(city, "Shore", City::At(shore).Position, 90, 0.6f);

    // The radius is 0 because this zone is a box; its size is set below.
    AmbientSoundPoint& docks = AddZone(city, "Docks", City::CentreOf(District::Docks), 0, 0.6f);
    docks.CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    docks.BoxRect = Vec3(200);
}

}
