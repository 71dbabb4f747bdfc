# Shop level, coins and trophy 11 were saved.
wait 0.1
dump
expect m_nGameShop == 2
expect m_nMoney == 0
expect m_bTrophyClear[11] == 1
expect m_nTrophyCondition[11] == 2
