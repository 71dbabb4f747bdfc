# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=0
# The player's first ranking game ends as when time is up once the score
# passes 2000; the rule is saved and does not come again.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 5
bot 500
dump
expect m_nGamePlayFlag == 7
expect m_nNowScore > 2000
expect ex_nPlayTime == 0
expect m_saveTutoRankOk == 1
