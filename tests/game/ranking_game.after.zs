# The progress file holds the best score the game booked.
wait 0.1
dump
expect m_nBestScore > 0
expect m_saveBestScore > 0
expect m_nHeartNum == 9
