# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1 m_nLevel=2147483647 m_nMoney=2147483647 m_nTrophyCondition[10]=2147483647
# Level, coins and the missions-cleared counter at the top of int: the level
# reads as 99, and booking a cleared mission game keeps coins and counter at
# their top instead of overflowing.
include ../preludes/chapter0.zs
tap 240 458
wait 0.3
tap 240 52
wait 5
bot 500
dump
expect m_bMissionClear == 1
expect m_nLevel == 99
expect m_nMoney == 2147483647
expect m_nTrophyCondition[10] == 2147483647
expect m_nResultNowScore > 3000
