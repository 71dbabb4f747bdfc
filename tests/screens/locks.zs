# fixture: m_saveTutorialOk=1 m_nMissionSuccess=1,1,1,1,1,1
# Chapter 1 cleared opens chapter 2; chapters 3 and 4 are drawn locked
# (muted row and padlock) and a tap on one asks the host for its note and
# changes nothing. In chapter 2, missions 3 to 5 are drawn locked.
include ../preludes/missions.zs
dump nodes
expect screen == 10
expect sprites[image=mission/newmission/lock_badge.png].length == 2
expect sprites[image=mission/newmission/lock_badge.png][y=226].x == 73
expect sprites[image=mission/newmission/lock_badge.png][y=140].x == 73
expect sprites[image=mission/newmission/new_menu_098_lock.png].y == 226
expect sprites[image=mission/newmission/new_menu_097_lock.png].y == 140
expect sprites[image=mission/newmission/new_menu_099_lock.png].length == 0
expect items[image=mission/newmission/new_menu_098.png].enabled == true
tap 240 226
wait 0.3
dump
expect screen == 10
expect m_nSelectMission != 2
expect requests.length == 1
expect requests[0].name == "doSubMissionNotOpen"
expect requests[0].arg == 2
tap 240 312
wait 0.3
dump nodes
expect screen == 11
expect m_nSelectMission == 1
expect sprites[image=mission/newmission/lock_badge.png].length == 3
expect sprites[image=mission/newmission/new_menu_113_lock.png].length == 3
expect sprites[image=mission/newmission/new_menu_113_lock.png][y=372].scale == 1
expect sprites[image=mission/newmission/lock_badge.png][y=200].x == 394
expect sprites[image=mission/newmission/lock_badge.png][y=458].length == 0
