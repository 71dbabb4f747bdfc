# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1
# Seed 87 deals a ranking game whose 16th move ends on a board where no
# exchange makes a line and no bomb stands, rows from the top:
#   3 4 4 2 3 4 2 / 6 6 3 5 6 5 4 / 2 6 2 4 4 2 3 /
#   4 5 5 2 3 5 5 / 2 5 3 4 2 6 3 / 6 4 6 5 4 6 5
# (so it stays, unshuffled, until time is up). As that cascade ends its
# pieces are shuffled among themselves under the banner, and play goes on.
seed 87
wait 6.5
tap 240 400
wait 0.3
tap 240 484
wait 0.3
tap 240 52
wait 1
bot 15
expect bot.moves == 15
dump nodes
expect labels[text=No moves! Shuffling...].length == 0
dump board
expect m_nGamePlayFlag == 1
bot 1
expect bot.moves == 1
expect bot.stuck == 0
dump nodes
expect m_nGamePlayFlag == 1
expect labels[text=No moves! Shuffling...].size == 30
dump board
expect board.play[0][0] != 3
expect board.play[1][0] != 4
expect board.play[2][0] != 4
expect board.play[3][0] != 2
# The shuffled board has a move, and the banner goes.
bot 1
expect bot.moves == 1
expect bot.stuck == 0
wait 1.5
dump nodes
expect labels[text=No moves! Shuffling...].length == 0
