# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 m_nBestScore=999999 m_nMissionSuccess=1,1,1,1,1,1,1,1,1,1
# Chapter 3's first mission (clear over 300 pieces): the gallery test makes
# only a few moves, so the clock runs out before the goal.
wait 6.5
tap 240 400
wait 0.5
tap 240 226
wait 0.5
tap 240 544
wait 0.5
tap 240 52
