# fixture: m_nMoney=100 m_saveTutorialOk=1
# A trophy earned on the missions screen raises the popup; the touch on a
# row under it only closes the popup. Then the row works again.
wait 6.5
tap 240 400
host okHeart
wait 0.3
dump nodes
expect m_bTrophyClear[12] == 1
expect m_bTrophyPopupTouchCheck == 1
# The popup names the trophy it announces.
expect labels[text=Big Heart].y == 485
tap 240 484
wait 0.3
dump
expect screen == 10
expect m_nGameVisibleFlag == 0
expect m_bTrophyPopupVisible == 0
expect m_bTrophyPopupTouchCheck == 0
tap 240 484
wait 0.3
dump
expect screen == 4
expect m_nSelectMission == 4
