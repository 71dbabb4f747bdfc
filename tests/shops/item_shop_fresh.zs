# fixture: m_saveTutorialOk=1 m_nMoney=214
# A fresh item shop, entered from the ranking row: the cursor on the
# top-left icon (item 4, kind 3), price 100 and level 1 under every kind.
# Exactly the price buys a level; one coin less than the next price asks the
# host to tell the player.
wait 6.5
tap 240 400
wait 0.3
tap 240 484
wait 0.3
dump nodes
expect screen == 4
expect sprites[4].image == "item/newitem/new_menu_131.png"
expect sprites[4].x == 94
expect sprites[4].y == 533
expect labels[0].text == "等级.1"
expect labels[1].text == "等级.1"
expect labels[2].text == "等级.1"
expect labels[3].text == "等级.1"
expect labels[4].text == "等级.1"
expect labels[5].text == "等级.1"
expect labels[6].text == "等级.1"
expect labels[10].text == "Green Triangle Lv Up"
expect labels[13].text == "100"
expect items[13].image == "item/newitem/new_menu_146.png"
expect items[13].enabled == true
tap 345 211
wait 0.3
dump nodes
expect requests.length == 0
expect m_nMoney == 114
expect m_savePimoLv == [0, 0, 0, 1, 0, 0, 0]
expect labels[3].text == "等级.2"
expect labels[13].text == "115"
tap 345 211
wait 0.3
dump
expect requests.length == 1
expect requests[0].name == "doNoGoldItem"
expect m_nMoney == 114
expect m_savePimoLv[3] == 1
