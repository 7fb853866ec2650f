#pragma once

namespace Game::Constants {

/// A member's name is its scene's.
enum class Scenes { Menu, Game, PerformanceDetecting };

enum class MenuState { None, Levels };

}
