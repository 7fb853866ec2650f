#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

class Archive;

/// A conversation: named speakers, one line after another. Quests carry them as text in the quest list.
struct Dialog {
    struct DialogReplica {
        static constexpr std::string_view StoredType = "Game.DialogSystem.Dialog+DialogReplica";

        std::string Actor;    ///< Shown above the line.
        std::string Replica;  ///< The line.

        void Describe(Archive& archive);
    };

    static constexpr std::string_view StoredType = "Game.DialogSystem.Dialog";

    std::string DialogName;  ///< Its identity in the queue.
    bool SaveDialog = false;  ///< Ticked for the authoring list.
    std::vector<DialogReplica> Replics;

    void Describe(Archive& archive);
};

}
