#include "customers/rules/guest_tables.h"

const int m_nCharMissionSetNum[kModeCount] = {5, 5, 6, 6, 6};
