# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 m_nBestScore=999999 m_nMissionSuccess=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
# Chapter 4's last mission (100 of each kind but hearts), which one game of
# the built-in player does not meet.
wait 6.5
tap 240 400
wait 0.5
tap 240 140
wait 0.5
tap 240 200
wait 0.5
tap 240 52
