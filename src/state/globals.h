#pragma once
// The game's shared state: every value that outlives one screen. Screens read
// and write these directly; initZumpel() gives each its start value. The
// list itself, with types, sizes and start values, is globals_table.h.

#include <string>

#include "state/globals_table.h"

#define ZUMPEL_DECLARE_SCALAR(type, name, start) extern type name;
#define ZUMPEL_DECLARE_ARRAY(type, name, size, start) extern type name[size];
ZUMPEL_GLOBALS(ZUMPEL_DECLARE_SCALAR, ZUMPEL_DECLARE_ARRAY)
#undef ZUMPEL_DECLARE_SCALAR
#undef ZUMPEL_DECLARE_ARRAY

// Returns every value above to its start value.
void initZumpel();
