# Host call-backs only store values; the next frame runs them (and credits
# a confirmed purchase at once, even on the logo), and the controller takes
# the back request on its next poll (none on the logo).
host saveGold 3
host okGameContinue
frames 1
dump
expect m_nMoney == 1800
expect m_bGoldPurchaseOk == 0
expect m_nGoldPurchaseNum == 3
expect m_nBackKeyVisible == 2
host goldShop
host okHeart
frames 1
dump
expect m_nGameVisibleFlag == 1
expect m_nNowFlag == 5
expect m_nPreFlag == 1
expect m_nGoldPurchaseNum == 6
expect m_nMoney == 1700
expect m_nHeartNum == 15
host exitGame
frames 1
expect requests[0].name == "doSmsExit"
