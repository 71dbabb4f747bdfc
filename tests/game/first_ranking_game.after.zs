# Saved: the next ranking game runs its full time.
wait 0.1
dump
expect m_saveTutoRankOk == 1
