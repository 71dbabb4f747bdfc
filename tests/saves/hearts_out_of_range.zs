# fixture: m_saveTutorialOk=1 m_nHeartNum=2147483647 m_nMoney=500
# Hearts of INT_MAX read as the most hearts there are; buying five more on
# the coin shop keeps them there and still takes the coins.
wait 6.5
tap 240 400
wait 0.3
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
expect m_nMoney == 400
