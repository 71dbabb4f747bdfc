# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 m_nBestScore=999999 m_nLevelCnt=39
# A ranking game whose first served customer levels the player up and
# whose score stays below the best: the level-up and the main result panels.
wait 6.5
tap 240 400
wait 0.5
tap 240 484
wait 0.5
tap 240 52
