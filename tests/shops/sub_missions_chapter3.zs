# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
# Chapter 3: its own name, bars and goals; the last goal text is smaller.
wait 6.5
tap 240 400
wait 0.3
tap 240 140
wait 0.3
dump nodes
expect screen == 11
expect m_nSelectMission == 3
expect sprites[2].image == "mission/newmission/new_menu_105.png"
expect sprites[2].x == 187
expect sprites[3].image == "mission/newmission/new_menu_125.png"
expect sprites[3].scale > 0.89
expect sprites[3].scale < 0.91
expect labels[3].size == 18
expect labels[4].size == 15
expect labels[4].text == "Clear 100 of each kind but hearts"
expect items[0].image == "mission/newmission/new_menu_125.png"
