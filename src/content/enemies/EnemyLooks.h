#pragma once

#include "content/characters/Look.h"

// The arena's fighters wear its orange and black, each kind with a silhouette of its own.
namespace Content::EnemyLooks {

const Look& Brawler();
const Look& Gunner();
const Look& Heavy();
const Look& Boss();
const Look& Bomber();
const Look& Zombie();
/// The arena's zombies: green-grey skin and rags, told apart by build.
const Look& ZombieWalker();
const Look& ZombieRunner();
const Look& ZombieHulk();

}
