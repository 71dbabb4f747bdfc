# fixture: m_saveTutorialOk=1 m_nMoney=390 m_Item01Num=98 m_savePimoLv=0,0,0,2,9,0,0 m_savePimoLock=1,1,1,1,1,1,1
# Item 3 raises kind 4, which is at its top: "MAX" and the "tend" line,
# whatever the level of kind 3; its button does nothing. Consumable 1 at 98
# still buys three (101) and is then refused; consumable 2 without enough
# coins asks the host.
include ../preludes/ranking_item_shop.zs
tap 385 530
wait 0.2
dump nodes
expect labels[x=181][y=200].text == "MAX"
expect labels[x=240][y=164].text == "Blue diamonds score more, for good."
expect labels[x=240][y=146].text == "This piece is at its top level!"
tap 345 211
wait 0.2
tap 97 300
wait 0.2
dump nodes
expect requests.length == 0
expect m_nMoney == 390
expect labels[x=181][y=200].text == "195"
expect items[x=345][y=211].image == "item/newitem/new_menu_144.png"
tap 345 211
wait 0.2
dump nodes
expect m_Item01Num == 101
expect m_nMoney == 195
expect labels[x=97][y=270].text == "101"
tap 345 211
wait 0.2
dump
expect requests.length == 1
expect requests[0].name == "doNotBuyItem"
expect m_Item01Num == 101
expect m_nMoney == 195
tap 193 300
wait 0.2
tap 345 211
wait 0.2
dump
expect m_Item02Num == 5
expect m_nMoney == 45
tap 345 211
wait 0.2
dump
expect requests.length == 1
expect requests[0].name == "doNoGoldItem"
expect m_Item02Num == 5
