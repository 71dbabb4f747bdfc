# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1
# A ranking game from the main menu's ranking row through the item shop's
# start, with the wall clock moved by hand: the ready banner, a countdown of
# five second changes, the start banner, play; the clock shows 60 .. 0 and
# the 61st second change in play brings the end banner; bonus time sets off
# every bomb left and the result books the game.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 0.7
clock hold
dump
expect screen == 7
expect m_nGamePlayFlag == 5
expect m_nHeartNum == 9
expect m_bSoundPlay[1] == 1
wait 1.5
dump
expect m_nGamePlayFlag == 12
# The countdown waits for the wall clock, however long.
wait 3
dump
expect m_nGamePlayFlag == 12
repeat 4
    clock +1
    wait 0.2
end
dump
expect m_nGamePlayFlag == 12
clock +1
wait 0.2
dump
expect m_nGamePlayFlag == 6
wait 1.5
dump
expect m_nGamePlayFlag == 1
expect ex_nPlayTime == 60
# The built-in player's moves score; no second passes while they run.
bot 5
expect bot.moves == 5
dump
expect m_nNowScore > 0
expect ex_nPlayTime == 60
clock +1
wait 0.2
dump
expect ex_nPlayTime == 59
expect m_nGamePlayFlag == 1
repeat 49
    clock +1
    wait 0.2
end
dump
expect ex_nPlayTime == 10
expect m_nGamePlayFlag == 1
# The warning track from ten seconds on, the game music stopped.
expect m_bSoundPlay[2] == 1
expect m_bSoundPlay[1] == 0
clock +1
wait 0.2
dump
expect ex_nPlayTime == 9
expect m_nGamePlayFlag == 1
repeat 9
    clock +1
    wait 0.2
end
dump
expect ex_nPlayTime == 0
expect m_nGamePlayFlag == 1
clock +1
wait 0.2
dump
expect m_nGamePlayFlag == 7
expect ex_nPlayTime == 0
expect m_bSoundPlay[2] == 0
# End banner, bonus banner, then every bomb left goes off.
repeat 4
    wait 5
    clock +1
end
wait 1
dump board
expect m_nGamePlayFlag == 0
expect screen == 7
expect m_nResultNowScore > 0
expect m_nResultBonusScore > 0
expect m_nBestScore > 0
expect board.play[0][0] < 7
expect board.play[1][0] < 7
expect board.play[2][0] < 7
expect board.play[3][0] < 7
expect board.play[4][0] < 7
expect board.play[5][0] < 7
expect board.play[6][0] < 7
expect board.play[7][0] < 7
expect board.play[8][0] < 7
expect board.play[9][0] < 7
expect board.play[10][0] < 7
expect board.play[11][0] < 7
expect board.play[12][0] < 7
expect board.play[13][0] < 7
expect board.play[14][0] < 7
expect board.play[15][0] < 7
expect board.play[16][0] < 7
expect board.play[17][0] < 7
expect board.play[18][0] < 7
expect board.play[19][0] < 7
expect board.play[20][0] < 7
expect board.play[21][0] < 7
expect board.play[22][0] < 7
expect board.play[23][0] < 7
expect board.play[24][0] < 7
expect board.play[25][0] < 7
expect board.play[26][0] < 7
expect board.play[27][0] < 7
expect board.play[28][0] < 7
expect board.play[29][0] < 7
expect board.play[30][0] < 7
expect board.play[31][0] < 7
expect board.play[32][0] < 7
expect board.play[33][0] < 7
expect board.play[34][0] < 7
expect board.play[35][0] < 7
expect board.play[36][0] < 7
expect board.play[37][0] < 7
expect board.play[38][0] < 7
expect board.play[39][0] < 7
expect board.play[40][0] < 7
expect board.play[41][0] < 7
