# fixture: m_nHeartNum=3 m_saveTutorialOk=1 m_savePreTime=1767225600
# The wall clock set back while the bar is up: the heart clock waits at most
# the hour a read allows (70:0), however far back it went, and counts on from
# there; set forward again, the heart is due at once.
include ../preludes/missions.zs
dump nodes
expect screen == 10
expect labels[x=374][y=615].text == "9:53"
clock -31536000
wait 0.3
dump nodes
expect labels[x=374][y=615].text == "70:0"
wait 60
dump nodes
expect labels[x=374][y=615].text == "69:0"
clock =1
wait 0.3
dump nodes
expect labels[x=374][y=615].text == "70:0"
clock =1767225700
wait 0.3
dump nodes
expect m_nHeartNum == 4
expect labels[x=374][y=615].text == "10:0"
