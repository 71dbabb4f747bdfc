# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 m_nBestScore=5000 m_nLevel=5 m_Item01Num=3 m_Item02Num=3
# From the missions screen's ranking row to the start of a ranking game;
# the gallery test plays it on from here (see gallery_test.cpp).
wait 6.5
tap 240 400
wait 0.5
tap 240 484
wait 0.5
tap 240 52
