# fixture: m_nHeartNum=0 m_saveTutorialOk=1 m_savePreTime=1767225000
# The last heart counted 599 s ago: the countdown reads 0:1; once 600 s
# have passed a heart comes and the next one is 10:0 away.
wait 6.5
clock =1767225599
tap 240 400
dump nodes
expect screen == 10
expect m_nHeartNum == 0
expect labels.length == 2
expect labels[x=374][y=615].text == "0:1"
expect labels[text=0:1].size == 18
expect labels[text=0:1].x == 374
expect labels[text=0:1].y == 615
wait 1.3
dump nodes
expect m_nHeartNum == 1
expect m_savePreTime == 1767225600
expect labels[x=374][y=615].text == "10:0"
