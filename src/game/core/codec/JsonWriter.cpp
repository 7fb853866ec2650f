/*
 * Writes values into a draft where a pointer to an object leaves only a placeholder and a mark,
 * then expands the drafts into the final text. For each new object a fresh writer makes another
 * draft, which goes onto an explicit stack, so long chains do not deepen the call stack. An object
 * met again becomes a reference, and ids are inserted at the end for those objects alone.
 */
#include "game/core/codec/JsonWriter.h"

#include "game/core/codec/Archive.h"
#include "game/core/codec/JsonText.h"

#include <unordered_map>

namespace Game {

namespace {

// Found by the offset in its mark and not by searching, so the same character in data does no
// harm.
constexpr std::string_view Gap = "@";

// The id is written as text because the reader matches ids by their Text.
std::string IdMember(std::string_view name, int id) {
    return JsonText::MemberName(name) + JsonText::Quoted(std::to_string(id));
}

}

/// Fills the gaps of a draft with the drafts of the objects that belong there.
class JsonWriter::Expansion {
public:
    std::string Run(Draft root) {
        stack.push_back({.Source = std::move(root)});
        while (!stack.empty()) Advance();
        return WithIds();
    }

private:
    struct Frame {
        Draft Source;
        const StoredObject* Object = nullptr;
        std::size_t NextMark = 0;
        std::size_t Copied = 0;
    };

    struct Identity {
        int Id = 0;
        bool IsShared = false;
    };

    struct Ending {
        std::size_t Offset;  ///< Of the closing brace.
        const StoredObject* Object;
    };

    void Advance() {
        Frame& frame = stack.back();
        if (frame.NextMark == frame.Source.Marks.size()) return Leave(frame);

        // Taken as a copy, since Meet may push a frame and thereby move the one that holds it.
        const Mark mark = frame.Source.Marks[frame.NextMark++];
        // A mark without an object adds no text and only uses up an id.
        if (!mark.Object) {
            ++nextId;
            return;
        }
        text.append(frame.Source.Text, frame.Copied, mark.Offset - frame.Copied);
        // Must be set before Meet, after which the frame reference may be invalid.
        frame.Copied = mark.Offset + Gap.size();
        Meet(mark);
    }

    void Meet(const Mark& mark) {
        // The identity is recorded before the object's own marks are expanded, so a cycle ends in
        // a reference instead of expanding forever.
        const auto [known, isNew] = identities.try_emplace(mark.Object, Identity{nextId});
        if (!isNew) {
            known->second.IsShared = true;
            text += '{' + IdMember(JsonNames::Reference, known->second.Id) + '}';
            return;
        }
        ++nextId;
        JsonWriter body;
        body.BeginObject();
        Archive::WriteMembers(body, *mark.Object);
        // The tag is needed only where the declaration does not already tell the kind.
        if (mark.Object->RuntimeType() != mark.DeclaredType) body.Tag(mark.Object->RuntimeType());
        body.EndObject();
        stack.push_back({.Source = std::move(body.draft), .Object = mark.Object});
    }

    void Leave(const Frame& frame) {
        text.append(frame.Source.Text, frame.Copied);
        // An object's draft ends with its closing brace, hence the last offset. Objects are added
        // as they close, so the offsets ascend, and WithIds can copy in one pass.
        if (frame.Object) endings.push_back({text.size() - 1, frame.Object});
        stack.pop_back();
    }

    /// Only the whole walk tells which objects are shared, so their ids go in last.
    std::string WithIds() const {
        std::string result;
        std::size_t copied = 0;
        for (const Ending& ending : endings) {
            const Identity& identity = identities.at(ending.Object);
            if (!identity.IsShared) continue;
            result.append(text, copied, ending.Offset - copied);
            copied = ending.Offset;
            // With id 3, {"a":1} becomes {"a":1,"$id":"3"}, while {} takes no comma.
            if (result.back() != '{') result += ',';
            result += IdMember(JsonNames::Id, identity.Id);
        }
        return result.append(text, copied);
    }

    std::string text;
    std::vector<Frame> stack;
    std::vector<Ending> endings;
    std::unordered_map<const StoredObject*, Identity> identities;
    int nextId = 0;
};

void JsonWriter::Token(std::string_view json) {
    constexpr std::string_view Openers = "{[:";
    // A name ends in a colon, so its value gets no comma. Quoted text ends in a quote and cannot
    // be mistaken for an opener.
    if (!draft.Text.empty() && Openers.find(draft.Text.back()) == std::string_view::npos) draft.Text += ',';
    draft.Text += json;
}

void JsonWriter::Name(std::string_view name) {
    Token(JsonText::MemberName(name));
}
void JsonWriter::Scalar(float value) {
    Token(JsonText::Floating(value));
}
void JsonWriter::Scalar(double value) {
    Token(JsonText::Floating(value));
}
void JsonWriter::Scalar(std::string_view text) {
    Token(JsonText::Quoted(text));
}

void JsonWriter::Tag(std::string_view tag) {
    Name(JsonNames::Type);
    Scalar(tag);
}

void JsonWriter::Reference(const StoredObject* object, std::string_view declaredType) {
    if (!object) return Token("null");
    Token(Gap);
    // The offset is taken after Token, which may have put a comma before the placeholder.
    draft.Marks.push_back({draft.Text.size() - Gap.size(), object, declaredType});
}

std::string JsonWriter::Finish() {
    return Expansion().Run(std::exchange(draft, {}));
}

}
