# fixture: m_nMoney=100 m_saveTutorialOk=1
# While the trophy popup is up the status bar's back button does nothing.
wait 6.5
tap 240 400
host okHeart
wait 0.3
tap 434 564
wait 0.3
dump
expect screen == 10
expect m_nBackKeyVisible == 1
expect m_bTrophyPopupVisible == 0
tap 434 564
wait 0.3
dump
expect screen == 2
