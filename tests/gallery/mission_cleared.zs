# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 m_nBestScore=999999
# Chapter 1's first mission (clear over 30 pieces), played until its goal
# ends the game.
wait 6.5
tap 240 400
wait 0.5
tap 240 398
wait 0.5
tap 240 544
wait 0.5
tap 240 52
