#pragma once

#include "engine/math/Color.h"
#include "engine/math/Pose.h"
#include "engine/math/Random.h"
#include "engine/math/Shapes.h"
