# What the game left on disk, read by a new launch.
wait 0.5
dump
expect m_saveLevel == 99
expect m_saveLevelCnt > 5000
