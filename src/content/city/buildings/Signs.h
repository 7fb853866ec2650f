#pragma once

#include "content/city/streets/Site.h"

namespace Content::City {

/// The lettering of all the signs as one mesh, with a picture that holds each text once.
std::pair<MeshPtr, MaterialPtr> LetterSigns(const std::vector<Signboard>& signs);

}
