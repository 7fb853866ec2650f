#pragma once

#include "content/Content.h"

namespace Game {
class BaseNPC;
}

namespace Content {

struct Look;

enum class Crowd {
    Civilian,
    Police,
    RedGang,     ///< The Mafia: they fight back until badly hurt.
    PurpleGang,  ///< The Yakuza, at war with the Mafia: they fight to the end.
    Thugs,       ///< The faction Gang, in green: everybody's enemies.
    Bosses,      ///< Whom a quest sends the hero to; they come out only then.
    Robots,      ///< Who unfold from the traffic's robot cars; never on the sidewalks.
};

namespace People {

std::span<const Look> LooksOf(Crowd crowd);

/// The street NPC templates of a crowd, one for each of its looks.
std::vector<TemplateOf<BaseNPC>> All(Crowd crowd);
/// By the name of the look. Throws for a name that nobody has.
TemplateOf<BaseNPC> Named(std::string_view look);
/// The robot of the traffic's robot cars.
TemplateOf<BaseNPC> Robot();

}
}
