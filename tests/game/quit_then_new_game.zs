# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5
# QUIT in the pause box leaves the game; the next game starts with its
# ready banner and countdown, not in the pause of the game that was left.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 3
key escape
wait 0.3
dump
expect m_nGamePlayFlag == 13
tap 348 290
wait 0.5
dump
expect screen != 2
tap 240 484
wait 0.3
tap 240 52
wait 3
dump nodes
expect m_nGamePlayFlag != 13
expect m_bContinue == 0
expect sprites[image=main/newmain/continue_end_main.png].length == 0
