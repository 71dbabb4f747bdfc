# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1,1,1,1,1,1,1,1,1
# Chapter 0 complete opens chapter 1; four of five in chapter 1 keep
# chapter 2 closed.
wait 6.5
tap 240 400
tap 240 226
wait 0.3
dump
expect screen == 10
expect m_nGameVisibleFlag == 0
tap 240 312
wait 0.3
dump
expect screen == 11
expect m_nSelectMission == 1
