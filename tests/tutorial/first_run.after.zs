# A second launch after the first run: the heart file says the tutorial is
# done, so the title leads to the missions screen.
wait 6.5
dump
expect screen == 2
expect m_saveTutorialOk == 1
tap 240 400
wait 0.2
dump
expect screen == 10
