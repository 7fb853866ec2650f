#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include <unistd.h>

#include "engine/platform/Files.h"
#include "gtest/gtest.h"
#include "support/Process.h"

// The gallery writes every sound of the game as a WAV file, named "sounds-<kind>-<clip>[-loop].wav", and sox measures
// them as a listener would judge them: never at full scale, each kind at one loudness, loops without a seam, and
// nothing that is a single bare tone.

namespace {

namespace fs = std::filesystem;

struct Heard {
    std::string Kind;
    bool Loops = false;
    std::vector<float> Mono;  ///< The channels mixed, at the game's rate.
    double PeakDb = 0;
};

std::string RunTool(std::vector<std::string> command) {
    Process program(std::move(command));
    const int code = program.WaitForExit();
    EXPECT_EQ(code, 0) << program.Output();
    return program.Output();
}

std::vector<float> MonoSamples(const fs::path& file) {
    const fs::path raw = file.parent_path() / (file.stem().string() + ".f32");
    RunTool({"sox", file.string(), "-t", "raw", "-e", "floating-point", "-b", "32", raw.string(), "remix", "-"});
    std::vector<float> samples(fs::file_size(raw) / sizeof(float));
    std::FILE* in = std::fopen(raw.c_str(), "rb");
    const size_t read = std::fread(samples.data(), sizeof(float), samples.size(), in);
    std::fclose(in);
    samples.resize(read);
    fs::remove(raw);
    return samples;
}

double PeakDbOf(const fs::path& file) {
    std::istringstream stats(RunTool({"sh", "-c", "sox '" + file.string() + "' -n stats 2>&1"}));
    for (std::string line; std::getline(stats, line);) {
        if (line.starts_with("Pk lev dB")) return std::stod(line.substr(9));
    }
    ADD_FAILURE() << "sox gave no peak for " << file;
    return 0;
}

/// Of the loudest tenth of a second, in dB of full scale.
double LoudnessDb(const std::vector<float>& samples) {
    constexpr size_t Window = 4410;
    const size_t width = std::min(Window, samples.size());
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= width) sum -= samples[i - width] * samples[i - width];
        if (i + 1 >= width) loudest = std::max(loudest, sum / width);
    }
    return 10 * std::log10(std::max(loudest, 1e-12));
}

/// The share of the power above the lowest notes that lies within 3 % of the strongest frequency there, from sox's
/// spectra: near 1 for a bare beep, small for anything with harmonics, noise or movement. A low thump under a blow
/// is no beep, so what lies below 150 Hz is left out.
double ShareOfStrongestFrequency(const fs::path& file) {
    constexpr double Lowest = 150;
    std::istringstream spectrum(RunTool({"sh", "-c", "sox '" + file.string() + "' -n remix - stat -freq 2>&1"}));
    std::map<double, double> power;
    for (std::string line; std::getline(spectrum, line);) {
        double hertz = 0, level = 0;  // sox gives power
        if (line.find(':') == std::string::npos && std::sscanf(line.c_str(), "%lf %lf", &hertz, &level) == 2 &&
            hertz >= Lowest)
            power[hertz] += level;
    }
    if (power.empty()) return 0;
    double total = 0;
    for (const auto& [hertz, p] : power) total += p;
    const double strongest = std::ranges::max_element(power, {}, [](const auto& bin) { return bin.second; })->first;
    double near = 0;
    for (const auto& [hertz, p] : power)
        near += std::abs(hertz - strongest) <= std::max(25.0, strongest * 0.03) ? p : 0;
    return total > 0 ? near / total : 0;
}

class FeelPlaySounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("varnok-sounds-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const std::string gallery = Engine::Files::AssetFolder().parent_path() / "gallery";
        RunTool({gallery, folder.string(), "sounds-"});
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            std::string stem = entry.path().stem().string();
            Heard heard;
            heard.Loops = stem.ends_with("-loop");
            heard.Kind = stem.substr(7, stem.find('-', 7) - 7);
            heard.Mono = MonoSamples(entry.path());
            heard.PeakDb = PeakDbOf(entry.path());
            sounds.emplace(entry.path(), std::move(heard));
        }
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    static inline fs::path folder;
    static inline std::map<fs::path, Heard> sounds;
};

TEST_F(FeelPlaySounds, EverySoundOfTheGameIsWrittenAndNoneReachesFullScale) {
    std::map<std::string, int> kinds;
    for (const auto& [file, heard] : sounds) {
        ++kinds[heard.Kind];
        EXPECT_LT(heard.PeakDb, -0.3) << file.filename();
        EXPECT_GT(heard.Mono.size(), 1000u) << file.filename();
    }
    for (const char* kind : {"shot", "reload", "footstep", "explosion", "interface", "pickup", "ambient", "jingle",
                             "engine", "voicegreeting", "music"})
        EXPECT_GT(kinds[kind], 0) << kind;
}

TEST_F(FeelPlaySounds, SoundsOfOneKindAreWithinThreeDecibelsOfEachOther) {
    std::map<std::string, std::vector<std::pair<double, fs::path>>> levels;
    for (const auto& [file, heard] : sounds) levels[heard.Kind].emplace_back(LoudnessDb(heard.Mono), file);
    for (auto& [kind, heardLevels] : levels) {
        std::ranges::sort(heardLevels);
        const double middle = heardLevels[heardLevels.size() / 2].first;
        for (const auto& [level, file] : heardLevels)
            EXPECT_NEAR(level, middle, 3) << file.filename() << " among the " << kind << " sounds";
    }
}

TEST_F(FeelPlaySounds, ALoopJoinsItsStartWithoutAClick) {
    constexpr size_t Near = 200;
    for (const auto& [file, heard] : sounds) {
        if (!heard.Loops) continue;
        const std::vector<float>& s = heard.Mono;
        ASSERT_GT(s.size(), 2 * Near);
        float steepest = 0;
        for (size_t i = 1; i < Near; ++i) {
            steepest = std::max({steepest, std::abs(s[i] - s[i - 1]), std::abs(s[s.size() - i] - s[s.size() - i - 1])});
        }
        EXPECT_LE(std::abs(s.front() - s.back()), 2 * steepest + 0.002f) << file.filename();
    }
}

TEST_F(FeelPlaySounds, NothingIsABareTone) {
    for (const auto& [file, heard] : sounds) {
        if (heard.Kind == "music") continue;
        EXPECT_LT(ShareOfStrongestFrequency(file), 0.8) << file.filename();
    }
}

}
