#include "art/styles.h"

namespace assetgen {

void registerSvgStyles(StyleTable&) {}

}  // namespace assetgen
