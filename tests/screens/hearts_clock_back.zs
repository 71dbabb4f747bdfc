# fixture: m_nHeartNum=3 m_saveTutorialOk=1 m_savePreTime=1767225600
# The wall clock set back while the bar is up: the countdown shows at most
# the hour-long wait a read allows (70:0), however far back it went.
include ../preludes/missions.zs
dump nodes
expect screen == 10
expect labels[x=374][y=615].text == "9:53"
clock -31536000
wait 0.3
dump nodes
expect labels[x=374][y=615].text == "70:0"
clock =1
wait 0.3
dump nodes
expect labels[x=374][y=615].text == "70:0"
clock =1767225700
wait 0.3
dump nodes
expect labels[x=374][y=615].text == "8:20"
