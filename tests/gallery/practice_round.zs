# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=0 m_nHeartNum=5
# The player's first ranking game, the practice round: from the missions
# screen's ranking row to its start (see gallery_test.cpp).
wait 6.5
tap 240 400
wait 0.5
tap 240 484
wait 0.5
tap 240 52
