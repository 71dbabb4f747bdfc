#pragma once

#include <vector>

#include "engine/types.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;          // design points, now
    Vec2 startLocation;     // design points, where the touch began
    Vec2 previousLocation;  // design points, at the last event
};

using Touches = std::vector<Touch>;

}  // namespace engine
