# The first run from an empty data directory: the logos, the title, the
# mission tutorial's steps, the item-shop tutorial's and the game tutorial's.
wait 1
dump nodes
expect screen == 1
shot 01_logo_partner.png
wait 3
dump nodes
expect screen == 1
shot 02_logo_maker.png
wait 2.5
dump nodes
expect screen == 2
shot 03_title.png

# Mission tutorial: one balloon per touch, then the finger on the ranking row.
tap 240 400
wait 0.5
dump nodes
expect screen == 22
expect m_nTutoMissionFlag == 0
shot 04_tutorial_missions_1.png
tap 240 250
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 1
shot 04_tutorial_missions_2.png
tap 240 250
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 2
shot 04_tutorial_missions_3.png
tap 240 250
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 3
shot 04_tutorial_missions_4.png
tap 240 250
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 4
shot 04_tutorial_missions_5.png
tap 240 250
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 5
shot 04_tutorial_missions_6.png

# Item-shop tutorial: the item, the level-up button, the start button.
tap 240 484
wait 0.5
dump nodes
expect screen == 23
expect m_nTutoMissionFlag == 0
shot 05_tutorial_item_shop_1.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 1
shot 05_tutorial_item_shop_2.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 2
shot 05_tutorial_item_shop_3.png

# Game tutorial: seven places of the game screen, one per touch.
tap 240 52
wait 1
dump nodes
expect screen == 24
expect m_nTutoMissionFlag == 0
shot 06_tutorial_game_1.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 1
shot 06_tutorial_game_2.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 2
shot 06_tutorial_game_3.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 3
shot 06_tutorial_game_4.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 4
shot 06_tutorial_game_5.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 5
shot 06_tutorial_game_6.png
tap 240 300
wait 0.3
dump nodes
expect m_nTutoMissionFlag == 6
shot 06_tutorial_game_7.png
tap 240 300
wait 0.3
dump
expect m_saveTutorialOk == 1
