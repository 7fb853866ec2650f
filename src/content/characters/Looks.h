#pragma once

#include <span>

#include "content/characters/Look.h"

namespace Content::Looks {

const Look& Hero();
const Look& Trainee();  ///< The hero's build out of his suit: the second model that a body can be set up with.
const Look& Brute();    ///< Half as tall again as a man.
const Look& Charred();  ///< What an explosion leaves of anyone.
const Look& Robot();    ///< The hero's robot, which folds into a blue car.

std::span<const Look> Robots();  ///< The traffic's robots, in gunmetal and red.

std::span<const Look> Civilians();
std::span<const Look> Police();
std::span<const Look> RedGang();     ///< Red and black.
std::span<const Look> PurpleGang();  ///< Purple and white.
std::span<const Look> Thugs();       ///< Green and black.
std::span<const Look> Bosses();      ///< Who waits at the end of a quest.

}
