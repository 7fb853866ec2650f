#pragma once

#include "content/people/People.h"

namespace Content::Drivers {

Template Civil();
Template Autopilot();

/// A seated puppet for each person of the crowd.
std::vector<Template> Puppets(Crowd crowd);
/// The same astride a motorcycle, with arms and shoulders that follow its bar.
std::vector<Template> Riders(Crowd crowd);

}
