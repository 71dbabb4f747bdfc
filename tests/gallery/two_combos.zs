# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1
# A seeded ranking game whose board has an exchange that makes two lines
# (cell 9 down: 6 6 6 and 2 2 2); the gallery test makes it (see
# gallery_test.cpp). The same deal as tests/game/two_combo_popups.zs.
seed 3
wait 6.5
tap 240 400
wait 0.3
tap 240 484
wait 0.3
tap 240 52
