# fixture: m_saveTutorialOk=1 m_nMoney=-50 m_nGameShop=7 m_Item01Num=-5 m_savePimoLv=12,-3,9,1000000,-2147483648,10,2147483647 m_savePimoLock=5,-1,1,2,0,1,7
# A damaged progress file: piece levels outside 0..9, lock words other than
# 0 and 1, a shop level above 2 and negative coins. The read brings each to
# the nearest valid value, every screen shows it and nothing breaks.
include ../preludes/ranking_item_shop.zs
dump nodes
expect screen == 4
expect labels[x=289][y=385].text == "Lv.10"
expect labels[x=193][y=500].text == "Lv.1"
expect labels[x=97][y=500].text == "Lv.10"
expect labels[x=385][y=500].text == "Lv.1"
expect labels[x=193][y=385].text == "Lv.10"
# Locked: entries 1 (-1) and 4 (0), over slots 2 and 5; 5, 2 and 7 read open.
expect sprites[x=289][y=530].image == "item/newitem/lock-icon.png"
expect sprites[image=item/newitem/lock-icon.png][0].x == 289
expect sprites[image=item/newitem/lock-icon.png][0].y == 530
expect sprites[x=193][y=415].image == "item/newitem/lock-icon.png"
expect sprites[image=item/newitem/lock-icon.png][1].x == 193
expect sprites[image=item/newitem/lock-icon.png][1].y == 415
expect sprites[image=item/newitem/lock-icon.png].length == 2
expect labels[x=181][y=200].text == "MAX"
# Item 6 raises kind 5 (stored 10): at its top.
tap 97 415
wait 0.2
dump nodes
expect labels[x=181][y=200].text == "MAX"
expect labels[x=240][y=146].text == "This piece is at its top level!"
# The all-kinds level-up reads the highest shown level, 9.
tap 385 415
wait 0.2
dump nodes
expect labels[x=181][y=200].text == "3500"
tap 345 211
wait 0.2
tap 193 530
wait 0.2
tap 345 211
wait 0.2
tap 97 300
wait 0.2
tap 345 211
wait 0.2
dump
expect requests.length == 3
expect requests[0].name == "doNoGoldItem"
expect requests[1].name == "doNoGoldItem"
expect requests[2].name == "doNoGoldItem"
expect m_nMoney == 0
expect m_savePimoLv == [9, 0, 9, 9, 0, 9, 9]
expect m_savePimoLock == [1, 0, 1, 1, 0, 1, 1, 0]
# The coin shop's upgrade page at a stored level of 7 shows the top level.
tap 395 620
wait 0.3
tap 340 477
wait 0.2
dump nodes
expect screen == 5
expect sprites[x=240][y=357].image == "game/shop_03.png"
expect sprites[x=140][y=397].image == "shop/new_upgrade_000.png"
tap 240 153
wait 0.2
host upgradeShop
wait 0.3
dump
expect requests.length == 0
expect m_nGameShop == 2
expect m_nMoney == 0
tap 426 508
wait 0.3
tap 434 622
wait 0.3
tap 240 398
wait 0.3
dump
expect screen == 11
