# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1
# A ranking game whose 16th move leaves no move on the board: the banner at
# rest over the shuffled pieces.
seed 87
wait 6.5
tap 240 400
wait 0.3
tap 240 484
wait 0.3
tap 240 52
wait 1
bot 16
frames 30
dump nodes
expect labels[x=240][y=300].size == 30
shot 44_game_no_moves.png
