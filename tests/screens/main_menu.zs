# fixture: m_saveTutorialOk=1
# The main menu on a fresh state: ranking mode and chapter 0 open, chapters
# 1..3 closed; every way back.
wait 6.5
tap 240 400
tap 240 312
tap 240 226
tap 240 140
wait 0.3
dump
expect screen == 10
expect m_nGameVisibleFlag == 0
# A switch and a back pending in the same poll: only the switch happens.
tap 240 398
host okGameContinue
wait 0.3
dump
expect screen == 11
expect m_nSelectMission == 0
expect m_nBackKeyVisible == 1
host okGameContinue
wait 0.3
dump
expect screen == 10
tap 240 484
wait 0.3
dump
expect screen == 4
expect m_nSelectMission == 4
expect m_bSoundPlay[4] == 1
# Back from the ranking mode's item shop: the missions, with the menu music.
host okGameContinue
wait 0.3
dump
expect screen == 10
expect m_bSoundPlay[0] == 1
expect m_bSoundPlay[4] == 0
