#pragma once

#include "content/Content.h"

namespace Content::Drivers {

Template Civil();
Template Autopilot();

}
