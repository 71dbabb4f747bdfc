# fixture: m_saveTutorialOk=1
# The host's itemShopGoldShop: the item shop and the sub-missions go to the
# coin shop and come back to themselves; on the coin shop it turns to the
# coin page.
include ../preludes/chapter0.zs
tap 240 544
wait 0.3
dump
expect screen == 4
expect m_nSelectMission == 0
host itemShopGoldShop
wait 0.3
dump
expect screen == 5
expect m_nPreFlag == 4
expect m_bItemShopGoldShop == 0
tap 340 477
wait 0.2
host itemShopGoldShop
wait 0.3
dump nodes
expect screen == 5
expect m_bItemShopGoldShop == 0
expect m_bNoGoldUpgrade == 0
expect items[x=340][y=477].image == "shop/upgrade_btn_01.png"
expect items[x=101][y=398].image == "shop/new/new_shop_000.png"
tap 426 508
wait 0.3
dump
expect screen == 4
tap 434 622
wait 0.3
dump
expect screen == 11
host itemShopGoldShop
wait 0.3
dump
expect screen == 5
expect m_nPreFlag == 11
tap 426 508
wait 0.3
dump
expect screen == 11
# The host's goldShop on an overlay keeps the screen the first overlay was
# opened from, and on the coin shop itself it changes nothing.
tap 188 84
wait 0.3
host goldShop
wait 0.3
host goldShop
wait 0.3
dump
expect screen == 5
expect m_nPreFlag == 11
tap 426 508
wait 0.3
dump
expect screen == 11
