# fixture: m_saveTutorialOk=1 m_nHeartNum=2147483647 m_nMoney=500
# Hearts of INT_MAX read as the most hearts there are; five more do not fit,
# so the purchase on the coin shop is refused before any coin is spent.
include ../preludes/missions.zs
dump nodes
expect m_nHeartNum == 99999
expect labels[1].text == "+99994"
tap 425 673
wait 0.3
host okHeart
wait 0.3
dump
expect screen == 5
expect m_nHeartNum == 99999
expect m_nMoney == 500
expect requests[0].name == "doNotBuyItem"
