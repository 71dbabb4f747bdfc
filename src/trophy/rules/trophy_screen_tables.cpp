#include "trophy/rules/trophy_screen_tables.h"

// x offsets (left of the centre line) of each trophy's name and description
// in the detail panel. The labels are centred, so one offset serves every
// trophy: the name sits between the picture (right edge x = 110) and the
// percent figure (left edge x = 385); the description, below the figure,
// between the picture and the panel's right edge.
const int m_TrophyNameX[kTrophyCount] = {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8,
                                         -8, -8, -8, -8, -8, -8, -8, -8, -8, -8};
const int m_TrophyNameTextX[kTrophyCount] = {-48, -48, -48, -48, -48, -48, -48, -48, -48, -48,
                                             -48, -48, -48, -48, -48, -48, -48, -48, -48, -48};
