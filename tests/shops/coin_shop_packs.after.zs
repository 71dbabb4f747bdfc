# The coins and trophy 13 were saved.
wait 0.1
dump
expect m_nMoney == 7200
expect m_bTrophyClear[13] == 1
