# fixture: m_saveTutorialOk=1 m_nTrophyCondition[0]=250 m_nTrophyCondition[8]=125 m_bTrophyClear[7]=1
# The trophy screen: percent figures, selection, the drag scroll and the
# drag flag. Sprites of the screen in drawing order: 0..8 the rows, 9..28
# the shown picture of trophies 0..19, 29 the selection light, 30 the
# panel, 31 the detail picture, then the percent digits and the sign.
wait 6.5
tap 240 400
wait 0.2
tap 188 26
wait 0.3
dump nodes
expect screen == 14
expect sprites[9].image == "trophy/trophy_gray_01.png"
expect sprites[16].image == "trophy/trophy_02.png"
expect sprites[29].image == "trophy/trophy_light.png"
expect sprites[29].x == 72
expect sprites[29].y == 557
# Trophy 0 at 250 of 500: "50", right-aligned.
expect sprites[32].image == "trophy/trophy_num.png"
expect sprites[32].rect[0] == 75
expect sprites[32].x == 407
expect sprites[33].rect[0] == 0
expect sprites[33].x == 422
expect sprites[34].image == "trophy/trophy_num_per.png"

# Trophy 7, earned: 100; the light moves with a pitch of 112 points.
tap 408 403
wait 0.1
dump nodes
expect sprites[29].x == 408
expect sprites[29].y == 413
expect sprites[31].image == "trophy/trophy_02.png"
expect sprites[32].x == 392
expect sprites[32].rect[0] == 15
expect sprites[33].rect[0] == 0
expect sprites[34].rect[0] == 0
# Trophy 8 counts coins from customers: 125 of 500.
tap 78 259
wait 0.1
dump nodes
expect sprites[32].rect[0] == 30
expect sprites[33].rect[0] == 75
expect sprites[29].x == 72
expect sprites[29].y == 269

# A drag up of 3 points and more on trophy 6: 10, 15, then 20 per move.
touch down 298 400
touch move 298 402
frames 1
dump nodes
expect sprites[9].y == 547
touch move 298 403
frames 1
dump nodes
expect sprites[9].y == 557
touch move 298 404
frames 1
dump nodes
expect sprites[9].y == 572
touch move 298 405
frames 1
dump nodes
expect sprites[9].y == 592
expect sprites[0].y == 594
# The light of trophy 8 goes with the grid.
expect sprites[29].y == 314
# Released on a row over trophy 6: the drag ends, nothing is selected.
touch up 298 405
frames 1
dump nodes
expect sprites[29].x == 72
tap 298 448
wait 0.1
dump nodes
expect sprites[29].x == 296
expect sprites[29].y == 458

# A drag down from a positive offset moves the grid back, and stops once
# the offset is 0 or below: 45 - 10 - 15 - 20 = 0.
drag 298 448 298 400 6
wait 0.1
dump nodes
expect sprites[9].y == 547
expect sprites[29].y == 413

# A drag released off every row keeps the flag: the next touch on a row
# only ends the drag, the one after selects.
touch down 298 400
touch move 298 410
touch move 478 420
touch up 478 420
frames 1
dump nodes
expect sprites[9].y == 557
tap 188 413
wait 0.1
dump nodes
expect sprites[29].x == 296
tap 188 413
wait 0.1
dump nodes
expect sprites[29].x == 184
expect sprites[29].y == 423
