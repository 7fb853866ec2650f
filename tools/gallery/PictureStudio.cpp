/*
 * An exhibit's requests become PNG and WAV files here. Show starts a fresh world and hands the
 * studio to the exhibit, whose calls drop what the filter rejects, build the subject, photograph
 * it and pass the result on to be written under a path from NewFile. Models, strips and effects
 * stand on a Stage and end on a ContactSheet, while views and screens show a loaded scene.
 * BeginWorld replaces the single `world`, so a Stage has to be created after it and must not
 * outlive the call.
 */
#include "PictureStudio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>

#include "ContactSheet.h"
#include "Stage.h"
#include "content/scenes/GameScenes.h"
#include "engine/effects/ParticleSystem.h"
#include "support/Screenshot.h"

namespace Gallery {
namespace {

constexpr int SheetWidth = 1640;
constexpr Bearing FrontQuarter{215, 14};
constexpr Bearing Side{270, 4};
constexpr Bearing RearQuarter{35, 24};

/// Lower case, with a dash for whatever does not belong in a file name.
std::string Simplified(std::string_view text) {
    std::string simple;
    // The letter is unsigned because std::isalnum and std::tolower are undefined for negative
    // values, which a plain char may hold for bytes outside ASCII.
    for (const unsigned char letter : text)
        simple += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '-';
    return simple;
}

/// 16-bit PCM at the game's rate. Samples beyond full scale are clipped, as a device would.
bool SaveWav(const std::filesystem::path& file, std::span<const float> samples, int channels) {
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes of the value as they lie in memory, so the type of the argument decides the
    // width of the field in the header. Passing a plain int where 16 bits belong would shift all
    // that follows.
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    constexpr int Rate = Engine::AudioClip::SampleRate;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight bytes: the header is 44 bytes long, so 36 of them
    // count. For 1000 samples, `dataBytes` is 2000 and this field 2036.
    put(std::uint32_t{36} + dataBytes);
    out.write("WAVEfmt ", 8);
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(static_cast<std::uint16_t>(channels));
    put(std::uint32_t{Rate});
    put(static_cast<std::uint32_t>(Rate * blockAlign));
    put(blockAlign);
    put(std::uint16_t{16});
    out.write("data", 4);
    put(dataBytes);
    for (const float sample : samples)
        put(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)));
    return static_cast<bool>(out);
}

std::string FrameCost() {
    const FrameStats& stats = OffscreenGraphics().Stats();
    return fmt::format("{} draw calls, {} triangles (shadows {}, {})", stats.DrawCalls, stats.Triangles,
                       stats.ShadowDrawCalls, stats.ShadowTriangles);
}

SceneObject& Bring(const Template::Builder& build) {
    return Template("Model", build).Instantiate();
}

}

PictureStudio::PictureStudio(std::filesystem::path folder, std::string_view filter)
    : folder(std::move(folder)), filter(Simplified(filter)) {}

void PictureStudio::Show(const Exhibit& exhibit) {
    exhibitName = exhibit.Name;
    try {
        BeginWorld();
        exhibit.Show(*this);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    ReportErrors();
}

bool PictureStudio::Wants(const std::string& name) const {
    // Both sides have gone through Simplified, so the filter "Sample Van" finds "sample-van". An
    // empty filter matches everything, and "sample-corner" also lets "sample-corner-low" through.
    return FileNameOf(name).find(filter) != std::string::npos;
}

void PictureStudio::Model(const std::string& name, const Template::Builder& build) {
    if (!Wants(name)) return;
    BeginWorld();
    Stage stage;
    const SceneObject& model = Stage::MeshesOf(build);
    const Bounds extent = Stage::ExtentOf(model);
    // A model without meshes has an empty extent, and is reported with a size of zero.
    const Vec3 size = extent.IsEmpty() ? Vec3{} : extent.Size();
    const std::string facts =
        fmt::format("{} triangles, {:.2f} x {:.2f} x {:.2f} m", Stage::TriangleCountOf(model), size.x, size.y, size.z);

    const int height = size.y > std::max(size.x, size.z) ? 680 : 420;
    ContactSheet sheet;
    sheet.Add(stage.Shoot(extent, FrontQuarter, 540, height), name);
    sheet.Add(stage.Shoot(extent, Side, 540, height), facts);
    sheet.Add(stage.Shoot(extent, RearQuarter, 540, height));
    Save(name, sheet.Compose(SheetWidth), facts);
}

void PictureStudio::Sheet(const std::string& name, std::span<const Specimen> models) {
    if (!Wants(name)) return;
    BeginWorld();
    Stage stage;
    ContactSheet sheet;
    // Six pictures of 268 or four of 404 fill a row: with the gaps, the last one ends at 1632 in
    // both cases.
    const int side = models.size() > 12 ? 268 : 404;
    for (const Specimen& specimen : models) {
        SceneObject& model = Stage::MeshesOf(specimen.Build);
        sheet.Add(stage.Shoot(Stage::ExtentOf(model), FrontQuarter, side, side),
                  fmt::format("{} ({})", specimen.Name, Stage::TriangleCountOf(model)));
        // The specimens are built in the same world at the same place, so each has to go before
        // the next is photographed.
        model.DestroyNow();
    }
    Save(name, sheet.Compose(SheetWidth));
}

void PictureStudio::Strip(const std::string& name, const Template::Builder& build, int frames,
                          const std::function<void(SceneObject&, float)>& pose) {
    if (!Wants(name) || frames < 1) return;
    BeginWorld();
    Stage stage;
    // Instantiates the whole template, where Model and Sheet take bare meshes, because `pose` is
    // given the object itself to work on.
    SceneObject& model = Bring(build);
    const Vec3 rest = Stage::ExtentOf(model).Size();
    const float stature = std::max(rest.y, 0.1f);
    // A body wider or longer than a person's proportions (a spider, a worm) keeps its whole breadth in the frame.
    const Vec3 size = glm::max(Vec3{0.6f, 1.2f, 0.8f} * stature, Vec3{rest.x, 0, rest.z} * 1.1f);
    // Five pixels cover the sheet's gap of four. Eight frames give 200 pixels each, and the eighth
    // ends at 1632; further frames wrap at that same width.
    const int width = SheetWidth / std::min(frames, 8) - 5;

    ContactSheet sheet;
    std::vector<Texture> fronts;
    for (int frame = 0; frame < frames; ++frame) {
        // Runs from 0 to 1 with both ends included, so five frames stand at 0, 0.25, 0.5, 0.75 and
        // 1. A single frame would divide by zero and takes 0 instead.
        const float place = frames > 1 ? static_cast<float>(frame) / (frames - 1) : 0;
        pose(model, place);

        // The scale stays the same from frame to frame. The camera follows along the ground, and upward only if it
        // must.
        const Bounds extent = Stage::ExtentOf(model);
        // With a frame 2.16 m high, a model that reaches 1.8 m leaves the box standing on the
        // ground, from 0 to 2.16. A jump to 2.5 m lifts it to 0.34 to 2.5.
        const float top = std::max(size.y, extent.Max.y);
        const Bounds frameBox = Bounds::FromCenter(WithY(extent.Center(), top - size.y / 2), size);
        sheet.Add(stage.Shoot(frameBox, Side, width, 300), fmt::format("{:.2f}", place));
        fronts.push_back(stage.Shoot(frameBox, {200, 10}, width, 300));
    }
    // The front views are held back until now so that they follow all the side views. With up to
    // eight frames the first row has no room left, and each front stands below its side view.
    for (Texture& front : fronts) sheet.Add(std::move(front));
    Save(name, sheet.Compose(SheetWidth));
}

void PictureStudio::Effect(const std::string& name, const Template::Builder& build, float seconds, float radius,
                           const std::function<void(SceneObject&)>& start) {
    constexpr int Moments = 8;
    if (!Wants(name)) return;
    BeginWorld();
    Stage stage(Color::Hex(0x666C76));
    SceneObject& root = Bring(build);
    if (start) {
        start(root);
    } else {
        for (const Ref<ParticleSystem>& system : root.GetAllInChildren<ParticleSystem>()) system->Play();
    }

    ContactSheet sheet;
    const Bounds box = Bounds::FromCenter({0, radius * 0.85f, 0}, Vec3{1.2f, 1.8f, 1.2f} * radius);
    for (int moment = 1; moment <= Moments; ++moment) {
        // Most happens at the start, so the moments lie closer together there.
        const float time = seconds * std::pow(static_cast<float>(moment) / Moments, 1.7f);
        // At least one step runs for each moment, even if the clock has already passed it. The
        // caption therefore gives the time that was reached, not the one that was asked for.
        do world->RunFrames();
        while (Time::UnscaledNow() < time);
        sheet.Add(stage.Shoot(box, FrontQuarter, 404, 404), fmt::format("{:.2f} s", Time::UnscaledNow()));
    }
    Save(name, sheet.Compose(SheetWidth));
}

void PictureStudio::View(const std::string& name, const std::string& scene, const Viewpoint& viewpoint) {
    if (!Wants(name)) return;
    if (viewedScene != scene) LoadScene(scene);
    // This has to come after LoadScene, which clears the name through BeginWorld. If loading
    // throws, the name stays empty and the next view loads again. Views that share a scene also
    // share what an earlier Prepare changed in it.
    viewedScene = scene;
    SaveView(name, viewpoint);
}

void PictureStudio::View(const std::string& name, const Scenes::Builder& build, const Viewpoint& viewpoint) {
    if (!Wants(name)) return;
    LoadSet(build);
    SaveView(name, viewpoint);
}

void PictureStudio::Screen(const std::string& name, const std::string& scene, const std::function<void()>& prepare) {
    if (!Wants(name)) return;
    LoadScene(scene);
    SaveScreens(name, prepare);
}

void PictureStudio::Screen(const std::string& name, const Scenes::Builder& build,
                           const std::function<void()>& prepare) {
    if (!Wants(name)) return;
    LoadSet(build);
    SaveScreens(name, prepare);
}

void PictureStudio::Pictures(const std::string& name, const std::function<std::vector<TexturePtr>()>& paint) {
    if (!Wants(name)) return;
    BeginWorld();
    ContactSheet sheet;
    for (const TexturePtr& picture : paint()) {
        // The next line dereferences the picture, so it relies on Fail not returning.
        if (!picture) Fail(fmt::format("A picture of {} is missing", name));
        sheet.Add(*picture);
    }
    Save(name, sheet.Compose(SheetWidth));
}

std::string PictureStudio::FileNameOf(const std::string& name) const {
    return Simplified(exhibitName + "-" + name);
}

void PictureStudio::BeginWorld() {
    // The old world's errors have to be collected before `emplace` destroys it. The scene it held
    // goes with it, hence the cleared name.
    ReportErrors();
    viewedScene.clear();
    world.emplace().SkipFirstRun();
    SetUpGame();
}

void PictureStudio::LoadScene(const std::string& scene) {
    BeginWorld();
    Scenes::Load(scene);
    world->RunFor(0.5s);
}

void PictureStudio::LoadSet(const Scenes::Builder& build) {
    BeginWorld();
    Scenes::Define("Gallery set", build);
    Scenes::Load("Gallery set");
    world->RunFor(0.5s);
}

void PictureStudio::SaveView(const std::string& name, const Viewpoint& viewpoint) {
    if (viewpoint.Prepare) {
        viewpoint.Prepare();
        world->RunFor(1s);
    }
    const Texture picture = ShootView(viewpoint);
    Save(name, picture, FrameCost());
}

void PictureStudio::SaveScreens(const std::string& name, const std::function<void()>& prepare) {
    struct Shape {
        const char* Suffix;
        int Width;
    };
    // Prepared once for all three shapes, which are taken one after another from the same running
    // world.
    if (prepare) prepare();
    world->RunFor(0.7s);
    // At a height of 720, these widths give 16:9, 4:3 and 21:9.
    for (const Shape shape : {Shape{"", 1280}, Shape{"-4x3", 960}, Shape{"-21x9", 1680}}) {
        SetScreenSize(shape.Width, 720);
        // Frames have to pass between the new size and the picture, so that the screen can be laid
        // out for its new shape.
        world->RunFrames(3);
        const Texture picture = TakeScreenshot();
        Save(name + shape.Suffix, picture, FrameCost());
    }
}

std::filesystem::path PictureStudio::NewFile(const std::string& name, std::string_view extension) {
    const std::string stem = FileNameOf(name);
    // A new entry starts at zero, so the first use gives "sample-van.png" and the second
    // "sample-van-2.png". Uses are counted per stem whatever the extension, so a sound after a
    // picture of the same name is numbered too.
    const int use = ++nameUses[stem];
    return folder / (use == 1 ? fmt::format("{}.{}", stem, extension) : fmt::format("{}-{}.{}", stem, use, extension));
}

void PictureStudio::Sound(const std::string& name, const Engine::AudioClipPtr& clip) {
    if (!Wants(name)) return;
    if (!clip) Fail(fmt::format("The sound {} is missing", name));
    const std::filesystem::path file = NewFile(name, "wav");
    const std::vector<float> samples = clip->Generate();
    if (!SaveWav(file, samples, clip->Channels())) {
        // This failure does not pass through the world's errors, so it is printed and counted
        // here.
        fmt::print(stderr, "gallery: cannot write {}\n", file.string());
        ++errorCount;
        return;
    }
    ++pictureCount;
    fmt::print("{}  {:.2f} s, {} channel(s)\n", file.string(), clip->Length(), clip->Channels());
}

void PictureStudio::Save(const std::string& name, const Texture& picture, std::string_view remark) {
    const std::filesystem::path file = NewFile(name, "png");
    if (!picture.SavePng(file)) return;
    ++pictureCount;
    fmt::print("{}  {}\n", file.string(), remark);
}

void PictureStudio::ReportErrors() {
    if (!world) return;
    for (const std::string& error : world->Errors()) fmt::print(stderr, "gallery: {}: {}\n", exhibitName, error);
    // Show calls this at its end and the next BeginWorld calls it again for the same world, so
    // errors must be taken out as they are counted, or they would count twice.
    errorCount += world->TakeErrors();
}

}
