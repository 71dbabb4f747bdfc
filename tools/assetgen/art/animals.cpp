#include "art/styles.h"

namespace assetgen {

void registerAnimalStyles(StyleTable&) {}

}  // namespace assetgen
