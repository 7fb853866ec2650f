#pragma once

#include <string>

#include "engine/render/sprites/SpriteRenderer.h"

namespace Engine {

/// A line of outlined text in the world, drawn like a sprite in its tint.
class WorldText : public SpriteRenderer {
public:
    std::string Text;
    float Height = 0.3f;  ///< Of the line, in the object's units.

protected:
    const SpritePtr& Shown() const override;

private:
    mutable std::string drawnText;
    mutable float drawnHeight = 0;
    mutable SpritePtr picture;
};

}
