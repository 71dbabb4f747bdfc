# fixture: m_saveTutorialOk=1 m_nHeartNum=5 m_savePreTime=1767225600
# In a game Esc presses the pause button, and in the pause box "continue":
# the game picks up in the phase it left, its clock held meanwhile.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 0.7
dump
expect screen == 7
wait 8
dump
expect m_nGamePlayFlag == 1
key escape
wait 0.3
dump
expect m_nGamePlayFlag == 13
expect screen == 7
wait 3
key escape
wait 0.3
dump
expect m_nGamePlayFlag == 1
expect screen == 7
