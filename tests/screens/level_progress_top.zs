# fixture: m_nLevel=99 m_nLevelCnt=0 m_saveTutorialOk=1
# At the top level the level no longer grows: the bar is full.
include ../preludes/missions.zs
dump nodes
expect sprites[image=main/newmain/level_bar_fill.png].rect[2] == 100
