/*
 * Reads and writes a config's sets as JSON. Deserialize chooses the text, a file first and the
 * packaged resource after it, and ReadDocument lays it over copies of the sets and blend times.
 * The copies replace the originals only when all of it has been read and checked, so a failure
 * halfway leaves the config as it was. The values in force are not touched here; LoadDefault sets
 * them afterwards.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/camera/config/Config.h"
#include "game/core/codec/JsonDocument.h"
#include "game/core/codec/JsonWriter.h"

namespace Game {

namespace {

constexpr std::string_view ResourceDir = "Prefabs/Managers/GameCamera/Resources/Config";
constexpr std::string_view ResourceDirRel = "Config/";
constexpr std::string_view TransitionsMember = "Transitions";
/// A document of every parameter of a mode is some ten kilobytes, four levels deep.
constexpr JsonLimits DocumentLimits{.Bytes = 1 << 20, .Depth = 16};

using Sets = OrderedMap<std::string, Config::ParamSet>;

/// Calls `visit` with the name and value of each member that is data.
void ForEachMember(const JsonValue& map, const auto& visit) {
    if (map.Kind != JsonKind::Object) return;
    for (const JsonValue& member : map) {
        if (!JsonNames::IsReserved(member.Name)) visit(std::string(member.Name), member.Content());
    }
}

// Parameters that the document leaves out keep the value they had, and new names are added.
void ReadSet(Config::ParamSet& set, const JsonValue& members) {
    ForEachMember(members, [&](const std::string& name, const JsonValue& value) {
        Param param = Param::Deserialize(value);
        // A changed kind would make the typed getters throw later on, so it is refused while the
        // old sets are still in place.
        if (set.contains(name) && set.at(name).Type() != param.Type()) Fail(name + " has the wrong kind");
        set[name] = std::move(param);
    });
}

/// A set that lacks a parameter takes the first set's.
void CompleteSets(Sets& sets) {
    // Needs at least one set, as the first is taken without a check.
    const Config::ParamSet& first = sets.begin()->second;
    for (auto& [setName, set] : sets) {
        for (const auto& [name, param] : first) {
            if (!set.contains(name)) set[name] = param;
            // Catches what ReadSet cannot: in a set new to the document there was no earlier
            // parameter to compare with. Param::Interpolate relies on equal kinds across the sets.
            if (set.at(name).Type() != param.Type()) Fail(name + " has the wrong kind in " + setName);
        }
    }
}

}

std::filesystem::path Config::DefaultConfigPath() const {
    return Device::Current().DataFolder / ResourceDir / fmt::format("{}.json", Class().Name);
}

void Config::Deserialize(const std::filesystem::path& path) {
    std::string source = path;
    std::error_code unknown;
    // The size is checked before the file is loaded, against 1 << 20 = 1048576 bytes. With the
    // error code a missing file does not throw but goes on to the packaged document; a file that
    // is too long ends the call without that fallback.
    if (const auto size = std::filesystem::file_size(path, unknown); !unknown && size > DocumentLimits.Bytes) {
        Log::Error("The camera document {} is {} bytes long, more than the {} that one may have; it is not read",
                   source, size, DocumentLimits.Bytes);
        return;
    }
    std::optional<std::string> text = Files::Read(path);
    if (!text || text->empty()) {
        source = fmt::format("{}{}", ResourceDirRel, Class().Name);
        text = Files::TextResource(source);
    }
    // With neither text the sets stay as they were, which after LoadBuiltIn means as built in
    // code.
    if (!text || text->empty()) return;

    try {
        ReadDocument(*text);
    } catch (const std::runtime_error& error) {
        Log::Error("The camera document {} is malformed: {}", source, error.what());
    }
}

void Config::ReadDocument(std::string_view text) {
    const JsonDocument document(text, DocumentLimits);
    if (document.Root().Kind != JsonKind::Object) Fail("it is not a map of parameter sets");

    Sets sets = Params;
    auto transitions = Transitions;
    ForEachMember(document.Root(), [&](const std::string& name, const JsonValue& members) {
        if (members.Kind != JsonKind::Object) return;
        // The name of the blend times is taken, so a set called "Transitions" could not be read
        // back. Any other name unknown so far creates a set here.
        if (name != TransitionsMember) return ReadSet(sets[name], members);
        ForEachMember(members, [&](const std::string& set, const JsonValue& seconds) {
            // Negative times pass, and GetTransitionTime treats them as an instant switch.
            if (!seconds.IsNumber() || !std::isfinite(seconds.Number)) Fail("a blend time is not a number");
            transitions[set] = static_cast<float>(seconds.Number);
        });
    });
    CompleteSets(sets);
    Params = std::move(sets);
    Transitions = std::move(transitions);
}

void Config::Serialize(const std::filesystem::path& path) const {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [setName, set] : Params) {
        writer.Name(setName);
        writer.BeginObject();
        for (const auto& [name, param] : set) {
            writer.Name(name);
            writer.BeginObject();
            // The parameter's array goes under the content name of an object that carries a type
            // tag; ForEachMember asks for that content when reading.
            writer.Name(JsonNames::Content);
            param.Serialize(writer);
            writer.Tag("System.Object[]");
            writer.EndObject();
        }
        writer.EndObject();
    }
    // A single set has nothing to blend with, so its time is left out and reading keeps the one
    // already there.
    if (Params.size() > 1) {
        writer.Name(TransitionsMember);
        writer.BeginObject();
        for (const auto& [set, seconds] : Transitions) {
            writer.Name(set);
            writer.Scalar(seconds);
        }
        writer.EndObject();
    }
    writer.EndObject();
    Files::Write(path, writer.Finish());
}

}
