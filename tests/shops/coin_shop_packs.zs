# fixture: m_saveTutorialOk=1
# A pack confirmed on another screen waits for the coin shop; pack 3 credits
# 1800 (not 3000) and, as the first coin purchase, earns trophy 13 with its
# popup. A pack confirmed while the popup is up is credited only once it
# has been touched; pack 5 credits 3000. A pack button only asks the host.
wait 6.5
tap 240 400
wait 0.3
host saveGold 3
wait 0.3
dump
expect screen == 10
expect m_nMoney == 0
expect m_bGoldPurchaseOk == 1
tap 425 673
wait 0.3
dump nodes
expect screen == 5
expect m_nPreFlag == 10
expect m_nMoney == 1800
expect m_bTrophyClear[13] == 1
expect m_bTrophyNew[13] == 1
expect m_bTrophyPopupTouchCheck == 1
expect m_nTrophyImgNum == 13
host saveGold 5
wait 0.3
dump
expect m_nMoney == 1800
expect m_bGoldPurchaseOk == 1
tap 240 400
wait 0.3
dump
expect m_nMoney == 4800
expect m_bGoldPurchaseOk == 0
expect m_bTrophyPopupVisible == 0
expect m_bTrophyPopupTouchCheck == 0
tap 101 204
wait 0.3
dump
expect requests.length == 1
expect requests[0].name == "doGoldPurchase"
expect requests[0].arg == 3
expect m_nGoldPurchaseNum == 3
expect m_nMoney == 4800
tap 426 508
wait 0.3
dump
expect screen == 10
