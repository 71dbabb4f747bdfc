# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1
# Chapter 1, mission 2 (score over 3,000): the goal with its live count and
# target on its panel over the counter, the goal banner when the goal ends the game, and a result whose
# coin number is every coin booked (6, the mission's own, none from customers).
include ../preludes/chapter0.zs
tap 240 458
wait 0.3
tap 240 52
wait 5
dump nodes
expect m_nMoney == 0
expect labels[text=Score over 3,000 points: 0 / 3,000].y == 511
expect sprites[image=game/newgame/goal_panel.png].y == 511
bot 1
dump nodes
expect m_nNowScore > 0
expect labels.length == 1
expect labels[text=Score over 3,000 points: 0 / 3,000].length == 0
expect labels[y=511].size == 18
# The move's cascade left three combo records showing, each drawn.
expect sprites[image=game/combo.png].length == 3
bot 500
frames 20
dump nodes
expect m_nGamePlayFlag == 0
expect m_bMissionClear == 1
expect sprites[image=game/newgame/t_goal.png].y == 650
expect sprites[image=game/newgame/t_end.png].length == 0
expect m_nGainMoney == 0
expect m_nMoney == 6
expect sprites[image=result/no10_000_new.png].length == 1
expect sprites[image=result/no10_000_new.png].rect[0] == 102
wait 2
dump nodes
expect sprites[image=game/newgame/t_goal.png].length == 0
