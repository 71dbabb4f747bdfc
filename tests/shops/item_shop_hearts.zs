# fixture: m_saveTutorialOk=1 m_nMoney=100 m_nHeartNum=0 m_savePreTime=1767225600
# No heart: start asks the host. The hearts item leaves the purchase to the
# status bar (five hearts for 100 coins, trophy 12 and its popup, which
# holds the shop's buttons until touched). Then start spends a heart with
# its fading icon and opens the game.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 0.3
dump
expect screen == 4
expect requests.length == 1
expect requests[0].name == "doNoHeart"
expect m_nHeartFlag == 0
tap 289 300
wait 0.2
dump
expect requests.length == 0
expect m_bGoldPurchaseOk == 0
tap 345 211
wait 0.2
dump nodes
expect m_nMoney == 0
expect m_nHeartNum == 5
expect labels[x=289][y=270].text == "5"
expect m_bTrophyClear[12] == 1
expect m_bTrophyPopupTouchCheck == 1
expect items[image=item/newitem/new_menu_136.png].enabled == false
expect items[image=item/newitem/new_menu_151.png].enabled == false
expect items[image=@buyButton].enabled == false
# The touch under the popup only closes it.
tap 240 52
wait 0.2
dump nodes
expect m_bTrophyPopupVisible == 0
expect m_bTrophyPopupTouchCheck == 0
expect m_nHeartFlag == 0
expect items[image=item/newitem/new_menu_136.png].enabled == true
expect items[image=item/newitem/new_menu_151.png].enabled == true
expect items[x=345][y=211].image == "item/newitem/new_menu_144.png"
expect items[image=@buyButton].enabled == true
clock =1767226000
tap 240 52
wait 0.1
dump nodes
expect m_nHeartFlag == 1
expect sprites[x=320][y=675].image == "main/newmain/new_menu_081.png"
expect sprites[image=main/newmain/new_menu_081.png][4].x == 320
expect sprites[x=320][y=675].opacity == 200
wait 0.1
dump nodes
expect sprites[x=320][y=675].opacity == 128
wait 0.5
dump
expect screen == 7
expect m_nHeartNum == 4
expect m_savePreTime >= 1767226000
