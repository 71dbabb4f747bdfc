/*
 * Constant rows of customer kinds, one per mode, each row's used length matching its count above.
 */
#include "customers/rules/guest_tables.h"

const int m_nCharMissionSetNum[kModeCount] = {5, 5, 6, 6, 6};
const int m_nCharMissionSet[kModeCount][kGuestKinds] = {
    {0, 1, 2, 3, 6, -1, -1, -1, -1, -1}, {1, 3, 4, 7, 8, -1, -1, -1, -1, -1},
    {1, 3, 5, 7, 8, 9, -1, -1, -1, -1},  {1, 2, 3, 6, 8, 9, -1, -1, -1, -1},
    {1, 2, 3, 6, 8, 9, -1, -1, -1, -1},
};
