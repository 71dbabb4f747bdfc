/*
 * Expands the one table of globals twice, into definitions and into assignments, so a new entry is
 * both defined and reset without an edit here.
 */
#include "state/globals.h"

#include <algorithm>
#include <iterator>

#include "state/confirmed_purchases.h"

// The start value is not used here: until initZumpel() runs, numbers are zero, so m_nHeartNum is 0
// and not 10.
#define ZUMPEL_DEFINE_SCALAR(type, name, start) type name;
#define ZUMPEL_DEFINE_ARRAY(type, name, size, start) type name[size];
ZUMPEL_GLOBALS(ZUMPEL_DEFINE_SCALAR, ZUMPEL_DEFINE_ARRAY)
#undef ZUMPEL_DEFINE_SCALAR
#undef ZUMPEL_DEFINE_ARRAY

void initZumpel() {
#define ZUMPEL_RESET_SCALAR(type, name, start) name = start;
#define ZUMPEL_RESET_ARRAY(type, name, size, start) std::fill(std::begin(name), std::end(name), start);
    ZUMPEL_GLOBALS(ZUMPEL_RESET_SCALAR, ZUMPEL_RESET_ARRAY)
#undef ZUMPEL_RESET_SCALAR
#undef ZUMPEL_RESET_ARRAY
    clearConfirmedPurchases();
}
