# fixture: m_nHeartNum=0 m_saveTutorialOk=1 m_savePreTime=1767225000
# 35 minutes with no status bar: the new bar adds three hearts, moves the
# clock on by 1800 s and shows 5:0 to the next heart.
wait 6.5
clock =1767227100
tap 240 400
dump nodes
expect screen == 10
expect m_nHeartNum == 3
expect m_savePreTime == 1767226800
expect labels[x=374][y=615].text == "5:0"
