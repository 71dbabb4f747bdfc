# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1
# One exchange that makes two lines shows both groups' combo popups at
# once, each at the cell that registered its group, and both grow on their
# third tick. Seed 3 deals rows 1 and 2 as 6 6 2 2 5 4 5 / 3 3 6 2 2 5 6:
# moving cell 9 (a 2) down makes 6 6 6 (group 1, cell 7) and 2 2 2
# (group 2, cell 16).
seed 3
wait 6.5
tap 240 400
wait 0.3
tap 240 484
wait 0.3
tap 240 52
wait 9
dump board
expect m_nGamePlayFlag == 1
expect board.play[9][0] == 2
expect board.play[16][0] == 6
drag 173 345 173 325
frames 6
dump all
expect board.combo == 2
expect sprites[image=game/combo.png].length == 2
expect sprites[image=game/combo_num.png].length == 2
expect sprites[image=game/combo.png][y=345].x == 115
expect sprites[image=game/combo_num.png][y=345].x == 39
expect sprites[image=game/combo_num.png][y=345].rect[0] == 34
expect sprites[image=game/combo.png][y=278].x == 249
expect sprites[image=game/combo_num.png][y=278].x == 173
expect sprites[image=game/combo_num.png][y=278].rect[0] == 68
frames 12
dump nodes
expect sprites[image=game/combo.png].length == 2
expect sprites[image=game/combo.png][y=345].scale == 1.5
expect sprites[image=game/combo.png][y=278].scale == 1.5
# The cascade ends with the refill: the popups go with it.
wait 0.5
dump all
expect m_nGamePlayFlag == 1
expect board.combo == 0
expect sprites[image=game/combo.png].length == 0
