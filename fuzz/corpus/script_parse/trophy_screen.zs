# fixture: m_saveTutorialOk=1 m_nTrophyCondition[0]=250 m_nTrophyCondition[8]=125 m_bTrophyClear[7]=1
# The trophy screen: percent figures, selection, the drag scroll and the
# drag flag. Trophy 0's picture (the first gray one) and the first row
# show where the grid is; the selection light and the percent digits are
# found by their pictures, the detail picture by where it sits.
wait 6.5
tap 240 400
wait 0.2
tap 188 26
wait 0.3
dump nodes
expect screen == 14
expect sprites[x=78][y=547].image == "trophy/trophy_gray_01.png"
expect sprites[x=408][y=403].image == "trophy/trophy_02.png"
expect sprites[x=72][y=557].image == "trophy/trophy_light.png"
expect sprites[image=trophy/trophy_light.png].x == 72
expect sprites[image=trophy/trophy_light.png].y == 557
# Trophy 0 at 250 of 500: "50", right-aligned.
expect sprites[x=407][y=84].image == "trophy/trophy_num.png"
expect sprites[x=407][y=84].rect[0] == 75
expect sprites[image=trophy/trophy_num.png][0].x == 407
expect sprites[x=422][y=84].rect[0] == 0
expect sprites[image=trophy/trophy_num.png][1].x == 422
expect sprites[x=445][y=84].image == "trophy/trophy_num_per.png"

# Trophy 7, earned: 100; the light moves with a pitch of 112 points.
tap 408 403
wait 0.1
dump nodes
expect sprites[image=trophy/trophy_light.png].x == 408
expect sprites[image=trophy/trophy_light.png].y == 413
expect sprites[x=60][y=62].image == "trophy/trophy_02.png"
expect sprites[image=trophy/trophy_num.png][0].x == 392
expect sprites[x=392][y=84].rect[0] == 15
expect sprites[x=407][y=84].rect[0] == 0
expect sprites[x=422][y=84].rect[0] == 0
# Trophy 8 counts coins from customers: 125 of 500.
tap 78 259
wait 0.1
dump nodes
expect sprites[x=407][y=84].rect[0] == 30
expect sprites[x=422][y=84].rect[0] == 75
expect sprites[image=trophy/trophy_light.png].x == 72
expect sprites[image=trophy/trophy_light.png].y == 269

# A drag up of 3 points and more on trophy 6: 10, 15, then 20 per move.
touch down 298 400
touch move 298 402
frames 1
dump nodes
expect sprites[image=trophy/trophy_gray_01.png][0].y == 547
touch move 298 403
frames 1
dump nodes
expect sprites[image=trophy/trophy_gray_01.png][0].y == 557
touch move 298 404
frames 1
dump nodes
expect sprites[image=trophy/trophy_gray_01.png][0].y == 572
touch move 298 405
frames 1
dump nodes
expect sprites[image=trophy/trophy_gray_01.png][0].y == 592
expect sprites[image=trophy/trophy_bg_2.png][0].y == 594
# The light of trophy 8 goes with the grid.
expect sprites[image=trophy/trophy_light.png].y == 314
# Released on a row over trophy 6: the drag ends, nothing is selected.
touch up 298 405
frames 1
dump nodes
expect sprites[image=trophy/trophy_light.png].x == 72
tap 298 448
wait 0.1
dump nodes
expect sprites[image=trophy/trophy_light.png].x == 296
expect sprites[image=trophy/trophy_light.png].y == 458

# A drag down from a positive offset moves the grid back, and stops once
# the offset is 0 or below: 45 - 10 - 15 - 20 = 0.
drag 298 448 298 400 6
wait 0.1
dump nodes
expect sprites[image=trophy/trophy_gray_01.png][0].y == 547
expect sprites[image=trophy/trophy_light.png].y == 413

# A drag released off every row keeps the flag: the next touch on a row
# only ends the drag, the one after selects.
touch down 298 400
touch move 298 410
touch move 478 420
touch up 478 420
frames 1
dump nodes
expect sprites[image=trophy/trophy_gray_01.png][0].y == 557
tap 188 413
wait 0.1
dump nodes
expect sprites[image=trophy/trophy_light.png].x == 296
tap 188 413
wait 0.1
dump nodes
expect sprites[image=trophy/trophy_light.png].x == 184
expect sprites[image=trophy/trophy_light.png].y == 423
