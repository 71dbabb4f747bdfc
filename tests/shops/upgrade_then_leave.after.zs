# Coins and shop level were saved together.
wait 0.1
dump
expect m_nMoney == 1805
expect m_nGameShop == 1
expect m_nTrophyCondition[11] == 1
