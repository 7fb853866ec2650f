#pragma once

#include "content/people/People.h"

namespace Game {
class TransformerAutopilot;
}

namespace Content::Drivers {

Template Civil();
Template Autopilot();
/// Hunts the player in a robot car, and lets the robot out when it has caught up.
TemplateOf<TransformerAutopilot> RobotAutopilot();

/// A seated puppet for each person of the crowd.
std::vector<Template> Puppets(Crowd crowd);
/// The same astride a motorcycle, with arms and shoulders that follow its bar.
std::vector<Template> Riders(Crowd crowd);

}
