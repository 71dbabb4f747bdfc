#pragma once
// The size of a PNG file from its header alone, so that a texture knows its
// size without decoding the pixels.

#include <optional>
#include <string>

#include "engine/types.h"

namespace engine::sdl {

// The picture's size in pixels; nullopt if the file cannot be read, is not
// a PNG, or holds no picture.
std::optional<Size> readPngSize(const std::string& fullPath);

}  // namespace engine::sdl
