# fixture: m_saveTutorialOk=1 m_nMoney=300
# Hearts bought on the trophy screen earn trophy 12, but the trophy screen
# shows no popup: the trophy stays pending, touches stay on, and the
# coin-shop button opens the coin shop at once, which drops the popup.
include ../preludes/missions.zs
tap 188 26
wait 0.3
tap 416 689
dump
expect screen == 14
expect requests[0].name == "doHeartPurchase"
host okHeart
wait 0.3
dump nodes
expect m_nMoney == 200
expect m_nHeartNum == 15
expect m_bTrophyClear[12] == 1
expect m_bTrophyPopupVisible == 1
expect m_bTrophyPopupTouchCheck == 0
expect labels[text=Big Heart].length == 0
expect sprites[image=trophy/new_game_003.png].length == 0
tap 405 636
wait 0.3
dump
expect screen == 5
expect m_nPreFlag == 10
expect m_bTrophyPopupVisible == 0
expect m_bTrophyPopupTouchCheck == 0
