# The next launch reads the level and the coins of the purchase from disk.
wait 0.1
dump
expect m_nMoney == 114
expect m_savePimoLv == [0, 0, 0, 1, 0, 0, 0]
