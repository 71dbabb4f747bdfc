# fixture: m_saveTutorialOk=1 m_nHeartNum=3 m_savePreTime=-2147483648
# A time word of 80 00 00 00 reads as an hour ahead too.
wait 6.5
tap 240 400
wait 0.5
dump nodes
expect screen == 10
expect m_nHeartNum == 3
expect m_savePreTime == 1767229207
expect labels[1].text == "70:0"
