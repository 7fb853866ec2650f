#pragma once

#include "content/people/People.h"

namespace Content::Drivers {

Template Civil();
Template Autopilot();

/// A seated puppet for each person of the crowd.
std::vector<Template> Puppets(Crowd crowd);

}
