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
expect labels[0].y == 730
expect labels[0].x == 240
expect labels[0].size == 30
expect labels[0].color == [255, 255, 255]
expect labels[1].y == 690
expect labels[13].y == 210
expect labels[0].text != ""
expect labels[13].text != ""
expect items.length == 1
expect items[0].image == "result/newresult/new_result_010.png"
expect items[0].x == 240
expect items[0].y == 100
tap 240 100
wait 0.3
dump
expect screen == 10

tap 439 26
wait 0.3
dump nodes
expect screen == 21
expect labels.length == 13
expect labels[0].size == 18
expect labels[12].y == 250
expect labels[12].text != ""
tap 240 100
wait 0.3
dump
expect screen == 10
