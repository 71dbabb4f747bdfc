# fixture: m_nHeartNum=0 m_nMoney=199 m_saveTutorialOk=1 m_savePreTime=1767225000
# Five hearts for 100 coins: from no hearts the bar shows all five and the
# full marker, and the first purchase earns trophy 12 with its popup. With
# 99 coins left the next purchase is refused.
wait 6.5
clock =1767225100
tap 240 400
tap 416 616
dump
expect requests[0].name == "doHeartPurchase"
host okHeart
wait 0.3
dump nodes
expect m_nMoney == 99
expect m_nHeartNum == 5
expect m_bTrophyClear[12] == 1
expect m_bTrophyNew[12] == 1
expect m_saveTrophyNewTime[12] == 1767225100
expect m_bTrophyPopupVisible == 1
expect m_bTrophyPopupTouchCheck == 1
# The name title and the popup's trophy name: no countdown once the hearts are five.
expect labels.length == 2
expect labels[text=Big Heart].length == 1
tap 240 400
wait 0.3
dump
expect m_bTrophyPopupVisible == 0
expect m_bTrophyPopupTouchCheck == 0
host okHeart
wait 0.3
dump
expect requests.length == 1
expect requests[0].name == "doNoGoldItem"
expect m_nMoney == 99
expect m_nHeartNum == 5
