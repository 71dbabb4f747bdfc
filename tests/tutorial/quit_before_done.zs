# Quitting the tutorial game before its seventh touch: the chain is not
# done (quit_before_done.after.zs launches again).
wait 6.5
tap 240 400
wait 0.2
repeat 5
    tap 240 250
end
wait 0.3
tap 240 484
wait 0.3
tap 240 300
tap 240 300
wait 0.3
tap 240 52
wait 0.3
dump
expect screen == 24
repeat 3
    tap 240 300
end
wait 0.3
# Two presses of the back key end the game.
key back
key back
frames 1
expect requests[0].name == "doExitToast"
expect requests[1].name == "doSmsExit"
expect m_saveTutorialOk == 0
expect m_nGamePlayFlag == 11
