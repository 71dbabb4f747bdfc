# No save file can be read or written (the data directory is a file): the
# game plays from its start state, writes nothing and tells the player once.
wait 6.5
tap 240 400
wait 0.5
dump
expect screen == 22
expect m_nHeartNum == 10
expect requests.length == 1
expect requests[0].name == "doSaveFailed"
wait 1
dump
expect requests.length == 0
