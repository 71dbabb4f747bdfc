#include "tutorial/rules/tutorial_tables.h"

// Catalogue keys of the tutorial balloons: pairs of lines, step s uses
// pair s + 1.
const char* const m_nTutoMissionText[10] = {"a1_0", "a1_1", "a2_0", "a2_1", "a3_0",
                                            "a3_1", "a4_0", "a4_1", "a5_0", "a5_1"};
const char* const m_nTutoItemText[6] = {"a1_0", "a1_1", "a2_0", "a2_1", "a3_0", "a3_1"};
const char* const m_nTutoGameText[14] = {"a1_0", "a1_1", "a2_0", "a2_1", "a3_0", "a3_1", "a4_0",
                                         "a4_1", "a5_0", "a5_1", "a6_0", "a6_1", "a7_0", "a7_1"};
