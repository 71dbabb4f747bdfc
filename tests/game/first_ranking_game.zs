# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=0
# The player's first ranking game ends as when time is up once the score
# passes 2,000; the rule is saved and does not come again. A notice says so
# before the game starts and again when the limit ends it, until the result.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 1
dump nodes
expect m_nGamePlayFlag != 1
expect labels[text=Practice round].y == 580
expect labels[text=Your first ranking game ends at 2,000 points.].y == 542
expect sprites[image=game/newgame/notice_panel.png].y == 562
wait 6
dump nodes
# The start banner: the notice has gone.
expect m_nGamePlayFlag == 6
expect labels[text=Practice round].length == 0
expect sprites[image=game/newgame/notice_panel.png].length == 0
bot 500
dump nodes
expect m_nGamePlayFlag == 7
expect m_nNowScore > 2000
expect ex_nPlayTime == 0
expect m_saveTutoRankOk == 1
# The game's own end banner, with the notice beside it.
wait 0.5
dump nodes
expect sprites[image=game/newgame/t_end.png].length == 1
expect labels[text=Practice round complete!].length == 1
expect labels[text=Your first ranking game ends at 2,000 points.].length == 1
wait 1.4
dump nodes
expect labels[text=Practice round complete!].length == 1
wait 15
dump nodes
expect m_nGamePlayFlag == 0
expect labels[text=Practice round complete!].length == 0
