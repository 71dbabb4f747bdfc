# fixture: m_nLevel=30 m_nLevelCnt=20 m_saveTutorialOk=1
# The status bar's level bar fills with the points toward the next level:
# level 30 needs 80, so 20 points fill a quarter of its 100 pixels.
include ../preludes/missions.zs
dump nodes
expect sprites[image=main/newmain/level_bar.png].length == 1
expect sprites[image=main/newmain/level_bar_fill.png].rect[2] == 25
expect sprites[image=main/newmain/level_bar_fill.png].x == 86
