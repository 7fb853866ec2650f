#pragma once

namespace Game::GameplayUtils {

/// Whether the time scale is 0.
bool OnPause();
/// Stops game time and mutes the world's sounds. Pauses do not nest: one resume ends them all.
void PauseGame();
void ResumeGame();

/// Saves the screen, `superSize` times as large, into the data folder.
void PerformScreenshot(int superSize = 0);

}
