#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Gallery {

/// Lays captioned pictures out in rows on a dark ground.
class ContactSheet {
public:
    void Add(Engine::Texture picture, std::string caption = {});

    /// A row ends before it would pass `width` pixels.
    Engine::Texture Compose(int width) const;

private:
    struct Cell {
        Engine::Texture Picture;
        std::string Caption;
    };

    std::vector<Cell> cells;
};

}
