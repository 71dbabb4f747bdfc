# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1 m_nLevel=99 m_nLevelCnt=5000
# At the top level the level no longer grows but points still add up: a
# progress file holding 5000 points reads back as 5000, and the customers
# served in a game add to them.
include ../preludes/missions.zs
dump
expect m_nLevel == 99
expect m_nLevelCnt == 5000
tap 240 398
wait 0.3
tap 240 458
wait 0.3
tap 240 52
wait 5
bot 500
dump
expect m_nLevel == 99
expect m_nLevelCnt > 5000
