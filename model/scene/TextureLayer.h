#pragma once

#include "core/GlobalID.h"
#include "query/TextureData.h"

#include <cstdint>
#include <memory>

class ColorFunction;

// Map values that another object (a map query) laid onto a scene object. One
// owner keeps at most one layer per kind; kind 4 follows the current frame.
struct TextureLayer {
    px::GlobalID owner;
    TextureDataHandle textureData;
    int kind = 0;
    std::shared_ptr<ColorFunction> colorFunction;
    // Handed to the body with the colour function.
    std::uint32_t stateWord = 0;
};
