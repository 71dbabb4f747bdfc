# fixture: m_saveTutorialOk=1
# Every confirmed pack is credited in the frame it arrives, two in one frame
# both: pack 3 credits 1800 (not 3000), pack 4 2400, and the first purchase
# earns trophy 13 with its popup. A pack confirmed while the popup is up is
# credited at once too (pack 5: 3000). A pack button only asks the host.
include ../preludes/coin_shop.zs
dump
expect screen == 5
expect m_nPreFlag == 10
host saveGold 3
host saveGold 4
frames 1
dump
expect m_nMoney == 4200
expect m_bGoldPurchaseOk == 0
expect m_nGoldPurchaseNum == 4
expect m_bTrophyClear[13] == 1
expect m_bTrophyNew[13] == 1
wait 0.3
dump nodes
expect m_bTrophyPopupTouchCheck == 1
expect m_nTrophyImgNum == 13
expect labels[text=Coin Buyer].length == 1
host saveGold 5
frames 1
dump
expect m_nMoney == 7200
expect m_bTrophyPopupTouchCheck == 1
wait 0.3
dump nodes
# The status bar shows the coins under the popup: 7200 in four digits.
expect sprites[image=main/score_n1.png][y=673].length == 4
tap 240 400
wait 0.3
dump
expect m_nMoney == 7200
expect m_bTrophyPopupVisible == 0
expect m_bTrophyPopupTouchCheck == 0
tap 101 204
wait 0.3
dump
expect requests.length == 1
expect requests[0].name == "doGoldPurchase"
expect requests[0].arg == 3
expect m_nGoldPurchaseNum == 3
expect m_nMoney == 7200
tap 426 508
wait 0.3
dump
expect screen == 10
