#include "art/styles.h"

namespace assetgen {

void registerEffectStyles(StyleTable&) {}

}  // namespace assetgen
