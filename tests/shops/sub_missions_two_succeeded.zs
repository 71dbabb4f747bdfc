# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1,1
# Sub-missions 0 and 1 succeeded: 0, 1 and 2 open, 3 and 4 do not; the
# goals of 0 and 1 are yellow, with success marks on rows 0 and 1.
include ../preludes/chapter0.zs
dump nodes
expect screen == 11
expect labels[text=Clear over 30 pieces].color == [255, 255, 0]
expect labels[text=Score over 3,000 points].color == [255, 255, 0]
expect labels[text=Set off a column bomb].color == [255, 255, 255]
expect labels[text=Make a combo of 3 or more].color == [255, 255, 255]
expect sprites[x=394][y=567].image == "mission/newmission/new_menu_106.png"
expect sprites[image=mission/newmission/new_menu_106.png][0].x == 394
expect sprites[image=mission/newmission/new_menu_106.png][0].y == 567
expect sprites[x=394][y=481].image == "mission/newmission/new_menu_106.png"
expect sprites[image=mission/newmission/new_menu_106.png][1].y == 481
# Rows 2..4: goal pictures only, no marks.
expect sprites[x=92][y=396].image == "mission/newmission/new_menu_110.png"
expect sprites[x=92][y=310].image == "mission/newmission/new_menu_111.png"
expect sprites[x=92][y=224].image == "mission/newmission/new_menu_112.png"
tap 240 286
tap 240 200
wait 0.3
dump
expect requests.length == 2
expect screen == 11
tap 240 372
wait 0.3
dump
expect screen == 4
expect m_nSelectSubMission == 2
