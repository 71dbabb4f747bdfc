# fixture: m_nHeartNum=7 m_saveTutorialOk=1
# Seven hearts: five icons, "+2" and no countdown.
wait 6.5
tap 240 400
dump nodes
expect screen == 10
expect labels.length == 2
expect labels[1].text == "+2"
expect labels[1].size == 15
# Background, panel, plate, five rows, level panel and digit, coin panel and
# digit, hearts panel, five icons, plus mark: no full marker.
expect sprites.length == 19
expect sprites[13].image == "main/newmain/new_menu_081.png"
expect sprites[17].image == "main/newmain/new_menu_081.png"
expect sprites[17].x == 320
expect sprites[18].image == "main/newmain/plus_pur.png"
