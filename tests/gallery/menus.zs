# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nMoney=2500 m_nHeartNum=3 m_savePreTime=1767225300 m_nLevel=12 m_nLevelCnt=20 m_nMissionSuccess=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1 m_savePimoLv=9,3,2,0,1,0,0 m_Item01Num=5 m_Item02Num=2
# The menu screens of a player well into the game: the missions, the
# sub-missions of each chapter (three done, the fourth two missions in) and
# the item shop with a few of its items selected.
wait 6.5
tap 240 400
wait 0.5
dump nodes
expect screen == 10
shot 10_missions.png

tap 240 398
wait 0.5
dump nodes
expect screen == 11
expect m_nSelectMission == 0
shot 11_sub_missions_chapter_1.png
tap 434 622
wait 0.3
tap 240 312
wait 0.5
dump nodes
expect m_nSelectMission == 1
shot 11_sub_missions_chapter_2.png
tap 434 622
wait 0.3
tap 240 226
wait 0.5
dump nodes
expect m_nSelectMission == 2
shot 11_sub_missions_chapter_3.png
tap 434 622
wait 0.3
tap 240 140
wait 0.5
dump nodes
expect m_nSelectMission == 3
shot 11_sub_missions_chapter_4.png

# Chapter 4's third mission leads to the item shop.
tap 240 372
wait 0.5
dump nodes
expect screen == 4
expect m_nSelectSubMission == 2
shot 12_item_shop.png
# A piece at its top level, the all-pieces level-up, a consumable, the hearts.
tap 289 415
wait 0.3
dump nodes
shot 12_item_shop_top_level.png
tap 385 415
wait 0.3
dump nodes
shot 12_item_shop_all_pieces.png
tap 97 300
wait 0.3
dump nodes
shot 12_item_shop_extra_time.png
tap 193 300
wait 0.3
dump nodes
shot 12_item_shop_double_time.png
tap 289 300
wait 0.3
dump nodes
shot 12_item_shop_hearts.png
