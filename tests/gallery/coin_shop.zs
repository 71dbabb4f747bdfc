# fixture: m_saveTutorialOk=1 m_nMoney=9500 m_nHeartNum=5 m_nLevel=3
# The coin shop: the coin page, a pack bought through the host with the
# trophy popup it earns, and the upgrade page at each of the shop's levels.
wait 6.5
tap 240 400
wait 0.5
tap 425 673
wait 0.5
dump nodes
expect screen == 5
shot 20_coin_shop_coins.png

host saveGold 2
wait 0.5
dump nodes
expect m_bTrophyPopupTouchCheck == 1
expect m_nTrophyImgNum == 13
shot 21_trophy_popup.png
tap 240 400
wait 0.3

tap 340 477
wait 0.3
dump nodes
expect m_nGameShop == 0
shot 20_coin_shop_upgrade_1.png
tap 240 153
wait 0.3
dump nodes
expect m_nGameShop == 1
shot 20_coin_shop_upgrade_2.png
tap 240 153
wait 0.3
tap 240 400
wait 0.3
dump nodes
expect m_nGameShop == 2
expect m_bTrophyPopupVisible == 0
shot 20_coin_shop_upgrade_3.png
