#pragma once

#include "game/Game.h"

/// Prints a digest of the whole world every so many game seconds, so that two runs of one seed can be compared line
/// by line: the first line that differs tells when they parted.
class Fingerprint : public Engine::System {
public:
    /// 0 prints nothing.
    float Period = 0;

    void Run(Engine::Phase phase) override;

private:
    float next = 0;
};
