# fixture: m_nMoney=100 m_saveTutorialOk=1
# While the trophy popup is up the menu bar's buttons are off.
wait 6.5
tap 240 400
host okHeart
wait 0.3
dump nodes
expect items[x=188][y=26].image == "main/newmain/new_menu_063.png"
expect items[image=main/newmain/new_menu_063.png].enabled == false
tap 188 26
wait 0.3
dump nodes
expect screen == 10
expect m_nGameVisibleFlag == 0
expect items[image=main/newmain/new_menu_063.png].enabled == true
tap 188 26
wait 0.3
dump
expect screen == 14
expect m_nPreFlag == 10
