#include "art/styles.h"

namespace assetgen {

void registerTrophyStyles(StyleTable&) {}

}  // namespace assetgen
