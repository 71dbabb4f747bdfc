# fixture: m_saveTutorialOk=1 m_nHeartNum=3 m_savePreTime=2147483100
# The wall clock runs past 2^31 (January 2038). Time words hold the second
# modulo 2^32, so the heart due 600 s after 2147483100 comes at 2147483700,
# stored as -2147483596, and the next countdown starts from there.
clock =2147483000
wait 6.5
clock =2147483640
tap 240 400
wait 0.5
dump nodes
expect screen == 10
expect m_nHeartNum == 3
expect labels[1].text == "1:0"
wait 60
dump nodes
expect m_nHeartNum == 4
expect m_savePreTime == -2147483596
expect labels[1].text == "10:0"
# A new status bar (the sub-missions) catches up across the wrap.
wait 20
tap 240 398
wait 0.5
dump nodes
expect screen == 11
expect m_nHeartNum == 4
expect m_savePreTime == -2147483596
expect labels[5].text == "9:39"
