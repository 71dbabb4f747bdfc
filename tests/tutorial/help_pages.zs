# fixture: m_saveTutorialOk=1
# The help and information pages from the missions screen's menu bar: a
# column of catalogue lines 40 points apart and an OK button that goes back.
wait 6.5
tap 240 400
wait 0.2
tap 355 26
wait 0.3
dump nodes
expect screen == 20
expect m_nPreFlag == 10
expect labels.length == 14
expect labels[text=HOW TO PLAY].y == 730
expect labels[text=HOW TO PLAY].x == 240
expect labels[text=HOW TO PLAY].size == 30
expect labels[text=HOW TO PLAY].color == [255, 255, 255]
expect labels[text=Swap two pieces side].y == 690
expect labels[text=+1 heart every 10 min.].y == 210
expect labels[x=240][y=730].text != ""
expect labels[x=240][y=210].text != ""
expect items.length == 1
expect items[x=240][y=100].image == "result/newresult/new_result_010.png"
expect items[image=@okButton].x == 240
expect items[image=@okButton].y == 100
tap 240 100
wait 0.3
dump
expect screen == 10

tap 439 26
wait 0.3
dump nodes
expect screen == 21
expect labels.length == 13
expect labels[text=ABOUT THE GAME].size == 18
expect labels[text=Thank you for playing!].y == 250
expect labels[x=240][y=250].text != ""
tap 240 100
wait 0.3
dump
expect screen == 10
