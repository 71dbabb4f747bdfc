# Host call-backs only store values; the next frame runs them, and the
# controller takes the back request on its next poll (none on the logo).
host saveGold 3
host okGameContinue
frames 1
dump
expect m_bGoldPurchaseOk == 1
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
host exitGame
frames 1
expect requests[0].name == "doSmsExit"
