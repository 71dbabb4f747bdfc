# fixture: m_saveTutorialOk=1 m_nMoney=3000
# With exactly 3000 coins at level 0 the upgrade leaves 0 coins and sets
# trophy 11's counter to 1 without a popup. The next upgrade is refused for
# coins; the host answers with the coin page (upgradeGoldShop) and then
# grants the upgrade (upgradeShop), which earns trophy 11 with its popup.
include ../preludes/coin_shop.zs
tap 340 477
wait 0.2
dump nodes
expect screen == 5
expect labels[x=367][y=461].text == "3000"
tap 240 153
wait 0.3
dump nodes
expect m_nMoney == 0
expect m_nGameShop == 1
expect m_nTrophyCondition[11] == 1
expect m_bTrophyClear[11] == 0
expect m_bTrophyPopupVisible == 0
expect labels[x=367][y=461].text == "6000"
tap 240 153
wait 0.3
dump
expect requests.length == 1
expect requests[0].name == "doNoUpgradeGold"
expect m_nGameShop == 1
host upgradeGoldShop
wait 0.3
dump nodes
expect items[x=340][y=477].image == "shop/upgrade_btn_01.png"
expect items[image=shop/upgrade_btn_01.png].enabled == true
expect items[x=101][y=398].image == "shop/new/new_shop_000.png"
tap 340 477
wait 0.2
host upgradeShop
wait 0.3
dump
expect m_nGameShop == 2
expect m_nMoney == 0
expect m_bTrophyClear[11] == 1
expect m_nTrophyCondition[11] == 2
expect m_bTrophyPopupTouchCheck == 1
expect m_nTrophyImgNum == 11
tap 240 400
wait 0.3
dump nodes
expect m_bTrophyPopupVisible == 0
# At the top level: no upgrade button, and its place does nothing.
tap 240 153
wait 0.3
dump
expect requests.length == 0
expect m_nGameShop == 2
