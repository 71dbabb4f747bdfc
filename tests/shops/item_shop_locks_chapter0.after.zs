# The opened locks were saved.
wait 0.1
dump
expect m_savePimoLock == [1, 1, 0, 0, 0, 0, 0, 0]
expect m_savePimoLv[1] == 1
