# fixture: m_saveTutorialOk=1 m_nMoney=214
# A fresh item shop, entered from the ranking row: the cursor on the
# top-left icon (item 4, kind 3), price 100 and level 1 under every kind.
# Exactly the price buys a level; one coin less than the next price asks the
# host to tell the player.
include ../preludes/ranking_item_shop.zs
dump nodes
expect screen == 4
expect sprites[x=94][y=533].image == "item/newitem/new_menu_131.png"
expect sprites[image=item/newitem/new_menu_131.png].x == 94
expect sprites[image=item/newitem/new_menu_131.png].y == 533
expect labels[x=289][y=385].text == "Lv.1"
expect labels[x=193][y=500].text == "Lv.1"
expect labels[x=289][y=500].text == "Lv.1"
expect labels[x=97][y=500].text == "Lv.1"
expect labels[x=385][y=500].text == "Lv.1"
expect labels[x=97][y=385].text == "Lv.1"
expect labels[x=193][y=385].text == "Lv.1"
expect labels[x=166][y=222].text == "Green Triangle Lv Up"
expect labels[x=181][y=200].text == "100"
expect items[x=345][y=211].image == "item/newitem/new_menu_146.png"
expect items[image=@levelUpButton].enabled == true
tap 345 211
wait 0.3
dump nodes
expect requests.length == 0
expect m_nMoney == 114
expect m_savePimoLv == [0, 0, 0, 1, 0, 0, 0]
expect labels[x=97][y=500].text == "Lv.2"
expect labels[x=181][y=200].text == "115"
tap 345 211
wait 0.3
dump
expect requests.length == 1
expect requests[0].name == "doNoGoldItem"
expect m_nMoney == 114
expect m_savePimoLv[3] == 1
