# What the booking left on disk, read by a new launch.
wait 0.5
dump
expect m_saveLevel == 99
expect m_saveMoney == 2147483647
expect m_nTrophyCondition[10] == 2147483647
expect m_nMissionSuccess[1] == 1
