# fixture: m_saveTutorialOk=1 m_nHeartNum=5 m_savePreTime=1767225600
# The whole road of a mission game: main menu, chapter 0, sub-mission 0,
# the item shop, start (one heart spent with its fading icon), a game that
# clears more than 30 pieces, the result, and back on the sub-missions the
# goal is yellow with its success mark.
include ../preludes/chapter0.zs
dump nodes
expect screen == 11
expect labels[text=Clear over 30 pieces].color == [255, 255, 255]
expect sprites[x=92][y=482].image == "mission/newmission/new_menu_109.png"
tap 240 544
wait 0.3
dump
expect screen == 4
expect m_nSelectMission == 0
expect m_nSelectSubMission == 0
tap 240 52
wait 0.1
dump nodes
expect m_nHeartFlag == 1
expect sprites[x=320][y=675].image == "main/newmain/new_menu_081.png"
expect sprites[x=320][y=675].opacity == 200
wait 0.6
dump
expect screen == 7
expect m_nHeartNum == 4
wait 5
bot 500
dump nodes
expect m_bMissionClear == 1
expect m_nMissionSuccess[0] == 1
expect items[x=240][y=222].image == "result/newresult/new_result_010.png"
tap 240 222
wait 0.3
dump nodes
expect screen == 11
expect m_saveMissionSuccess[0] == 1
expect labels[text=Clear over 30 pieces].color == [255, 255, 0]
expect labels[text=Score over 3,000 points].color == [255, 255, 255]
expect sprites[x=394][y=567].image == "mission/newmission/new_menu_106.png"
expect sprites[image=mission/newmission/new_menu_106.png].x == 394
expect sprites[image=mission/newmission/new_menu_106.png].y == 567
expect sprites[x=92][y=482].image == "mission/newmission/new_menu_109.png"
