# fixture: m_saveTutorialOk=1
# A fresh chapter: only sub-mission 0 opens (the item shop); the others ask
# the host to say they are not open yet. No goal is yellow, no mark shown.
include ../preludes/chapter0.zs
dump nodes
expect screen == 11
expect sprites[x=193][y=618].image == "mission/newmission/new_menu_102.png"
expect sprites[image=mission/newmission/new_menu_102.png].x == 193
expect sprites[image=mission/newmission/new_menu_102.png].y == 618
expect labels[x=240][y=537].text == "Clear over 30 pieces"
expect labels[text=Clear over 30 pieces].color == [255, 255, 255]
expect labels[text=Clear over 30 pieces].y == 537
expect labels[text=Make a combo of 3 or more].color == [255, 255, 255]
expect labels[text=Make a combo of 3 or more].y == 193
expect labels[text=Make a combo of 3 or more].size == 18
tap 240 458
tap 240 372
tap 240 286
tap 240 200
wait 0.3
dump
expect screen == 11
expect requests.length == 4
expect requests[0].name == "doSubMissionNotOpen"
expect requests[3].name == "doSubMissionNotOpen"
expect m_nSelectSubMission == 4
tap 240 544
wait 0.3
dump
expect screen == 4
expect m_nSelectMission == 0
expect m_nSelectSubMission == 0
# Back from the item shop of a mission: the sub-missions.
tap 434 622
wait 0.3
dump
expect screen == 11
