#include "art/styles.h"

namespace assetgen {

void registerSceneStyles(StyleTable&) {}

}  // namespace assetgen
