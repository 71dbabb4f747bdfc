# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_savePimoLv=0,0,0,2147483647,-2147483648,0,0
# Piece levels of INT_MAX and INT_MIN read as 9 and 0: a ranking game deals
# and scores them as such.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 5
bot 30
dump
expect screen == 7
expect m_savePimoLv == [0, 0, 0, 9, 0, 0, 0]
expect m_nNowScore > 0
