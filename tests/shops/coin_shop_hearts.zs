# fixture: m_saveTutorialOk=1 m_nMoney=250 m_nHeartNum=3 m_savePreTime=1767225600
# On the coin shop, as everywhere, the status bar settles five hearts for
# 100 coins; the first purchase earns trophy 12.
include ../preludes/coin_shop.zs
host okHeart
wait 0.3
dump
expect screen == 5
expect m_nMoney == 150
expect m_nHeartNum == 8
expect m_bTrophyClear[12] == 1
expect m_bTrophyPopupTouchCheck == 1
tap 240 400
wait 0.3
host okHeartPurchase
wait 0.3
dump
expect m_nMoney == 50
expect m_nHeartNum == 13
expect m_bTrophyPopupVisible == 0
host okHeart
wait 0.3
dump
expect requests.length == 1
expect requests[0].name == "doNoGoldItem"
expect m_nMoney == 50
expect m_nHeartNum == 13
