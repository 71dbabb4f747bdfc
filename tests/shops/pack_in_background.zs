# fixture: m_saveTutorialOk=1
# A pack confirmed while the app is in the background (the store has the
# screen) is credited at once; one confirmed after the last frame is
# credited and saved as the app ends.
wait 6.5
tap 240 400
wait 0.3
background
host saveGold 3
wait 1
dump
expect screen == 10
expect m_nMoney == 1800
expect m_bTrophyClear[13] == 1
foreground
wait 0.3
dump
expect m_bTrophyPopupTouchCheck == 1
host saveGold 1
