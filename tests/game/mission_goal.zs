# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1
# Chapter 0, sub-mission 1: the game ends at once, with no end banner, when
# the score passes 3000; the result shows the success title and only the ok
# button, which leads back to the sub-missions.
include ../preludes/chapter0.zs
tap 240 458
wait 0.3
dump
expect screen == 4
expect m_nSelectMission == 0
expect m_nSelectSubMission == 1
tap 240 52
wait 5
bot 500
dump nodes
expect m_nGamePlayFlag == 0
expect m_nNowScore > 3000
expect m_bMissionClear == 1
expect m_nMissionSuccess[1] == 1
expect ex_nPlayTime == 0
expect m_nTrophyCondition[10] == 1
expect items.length == 4
expect items[x=240][y=222].image == "result/newresult/new_result_010.png"
tap 240 222
wait 0.3
dump
expect screen == 11
expect m_saveMissionSuccess[1] == 1
