# fixture: m_nHeartNum=7 m_saveTutorialOk=1
# Seven hearts: five icons, "+2" and no countdown.
wait 6.5
tap 240 400
dump nodes
expect screen == 10
expect labels.length == 2
expect labels[x=374][y=615].text == "+2"
expect labels[text=+2].size == 15
# Background, panel, plate, five rows, the muted row and padlock of each of
# the three locked chapters, level panel, digit and bar (its fill empty at 0
# points), coin panel and digit,
# hearts panel, five icons, plus mark: no full marker.
expect sprites.length == 26
expect sprites[x=84][y=617].image == "main/newmain/new_menu_081.png"
expect sprites[x=320][y=617].image == "main/newmain/new_menu_081.png"
expect sprites[image=main/newmain/new_menu_081.png][4].x == 320
expect sprites[x=446][y=636].image == "main/newmain/plus_pur.png"
