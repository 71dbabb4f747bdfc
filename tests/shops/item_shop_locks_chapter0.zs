# fixture: m_saveTutorialOk=1 m_nMoney=1000 m_nMissionSuccess=1,1,1,1,1
# Chapter 0 complete: entering the shop opens lock entries 0 and 1 (grid
# slots 1 and 2) and saves them; slots 3..7 keep their lock sprites.
include ../preludes/ranking_item_shop.zs
dump nodes
expect m_savePimoLock == [1, 1, 0, 0, 0, 0, 0, 0]
# Lock sprites over slots 3, 4, 5, 6, 7 only.
expect sprites[x=385][y=530].image == "item/newitem/lock-icon.png"
expect sprites[image=item/newitem/lock-icon.png][0].x == 385
expect sprites[image=item/newitem/lock-icon.png][0].y == 530
expect sprites[image=item/newitem/lock-icon.png][1].x == 97
expect sprites[image=item/newitem/lock-icon.png][1].y == 415
expect sprites[x=385][y=415].image == "item/newitem/lock-icon.png"
expect sprites[image=item/newitem/lock-icon.png][4].x == 385
expect sprites[image=item/newitem/lock-icon.png][4].y == 415
expect sprites[image=item/newitem/lock-icon.png].length == 5
# Item 1 (slot 1) can be levelled now; item 3 (slot 3) shows no button.
tap 193 530
wait 0.2
dump nodes
expect items[x=345][y=211].image == "item/newitem/new_menu_146.png"
expect labels[x=166][y=222].text == "Orange Square Lv Up"
tap 345 211
wait 0.2
tap 385 530
wait 0.2
dump nodes
expect m_savePimoLv[1] == 1
expect m_nMoney == 900
expect items[image=@levelUpButton].length == 0
expect items[image=@buyButton].length == 0
tap 345 211
wait 0.2
dump
expect requests.length == 0
expect m_savePimoLv[4] == 0
expect m_nMoney == 900
