# The next launch runs the tutorial chain again.
wait 6.5
dump
expect m_saveTutorialOk == 0
tap 240 400
wait 0.2
dump
expect screen == 22
