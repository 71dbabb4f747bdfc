# Every pack was saved, the last one too.
wait 0.1
dump
expect m_nMoney == 8700
expect m_nHeartNum == 14
expect m_bTrophyClear[13] == 1
