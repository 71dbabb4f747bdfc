# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
# Chapter 3: its own name, bars and goals; the last goal text is smaller.
include ../preludes/missions.zs
tap 240 140
wait 0.3
dump nodes
expect screen == 11
expect m_nSelectMission == 3
expect sprites[x=187][y=618].image == "mission/newmission/new_menu_105.png"
expect sprites[image=mission/newmission/new_menu_105.png].x == 187
expect sprites[x=240][y=544].image == "mission/newmission/new_menu_125.png"
expect sprites[x=240][y=544].scale > 0.89
expect sprites[x=240][y=544].scale < 0.91
expect labels[text=Make a combo of 5 or more].size == 18
expect labels[text=Clear 100 of each kind but hearts].size == 15
expect labels[x=240][y=193].text == "Clear 100 of each kind but hearts"
expect items[x=240][y=544].image == "mission/newmission/new_menu_125.png"
