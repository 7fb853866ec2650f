/*
 * Describes a conversation and its lines to an archive, pairing each member with the key it is
 * stored under.
 */
#include "game/missions/dialogs/Dialog.h"

#include "game/core/codec/Archive.h"

namespace Game {

void Dialog::DialogReplica::Describe(Archive& archive) {
    archive.Member("Actor", Actor);
    archive.Member("Replica", Replica);
}

void Dialog::Describe(Archive& archive) {
    archive.Member("DialogName", DialogName);
    archive.Member("SaveDialog", SaveDialog);
    archive.Member("Replics", Replics);
}

}
