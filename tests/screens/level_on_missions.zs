# fixture: m_nLevel=9 m_nLevelCnt=40 m_saveTutorialOk=1
# A status bar's creation runs the level check once: level 9 with 40 points
# becomes 10 with 0, shown as "11" in two digits; the title is taken before.
wait 6.5
tap 240 400
dump nodes
expect m_nLevel == 10
expect m_nLevelCnt == 0
expect m_bLevelUp == 1
expect m_nNameTitle == 3
expect sprites[x=54][y=674].image == "main/score_n1.png"
expect sprites[image=main/score_n1.png][0].x == 54
expect sprites[x=54][y=674].rect[0] == 16
expect sprites[image=main/score_n1.png][1].x == 68
expect sprites[x=68][y=674].rect[0] == 16
expect sprites[x=68][y=674].rect[2] == 16
expect sprites[x=68][y=674].rect[3] == 21
