# fixture: m_saveTutorialOk=1 m_nMoney=1000 m_nMissionSuccess=1,1,1,1,1
# Chapter 0 complete: entering the shop opens lock entries 0 and 1 (grid
# slots 1 and 2) and saves them; slots 3..7 keep their lock sprites.
wait 6.5
tap 240 400
wait 0.3
tap 240 484
wait 0.3
dump nodes
expect m_savePimoLock == [1, 1, 0, 0, 0, 0, 0, 0]
# Lock sprites over slots 3, 4, 5, 6, 7 only.
expect sprites[6].image == "item/newitem/lock-icon.png"
expect sprites[6].x == 385
expect sprites[6].y == 530
expect sprites[7].x == 97
expect sprites[7].y == 415
expect sprites[10].image == "item/newitem/lock-icon.png"
expect sprites[10].x == 385
expect sprites[10].y == 415
expect sprites[11].image != "item/newitem/lock-icon.png"
# Item 1 (slot 1) can be levelled now; item 3 (slot 3) shows no button.
tap 193 530
wait 0.2
dump nodes
expect items[13].image == "item/newitem/new_menu_146.png"
expect labels[10].text == "Orange Square Lv Up"
tap 345 211
wait 0.2
tap 385 530
wait 0.2
dump nodes
expect m_savePimoLv[1] == 1
expect m_nMoney == 900
expect items[13].image != "item/newitem/new_menu_146.png"
expect items[13].image != "item/newitem/new_menu_144.png"
tap 345 211
wait 0.2
dump
expect requests.length == 0
expect m_savePimoLv[4] == 0
expect m_nMoney == 900
