# The device back key: a hint first; a second press two or more counter
# ticks later only disarms; a second press within the window exits.
wait 1
key back
dump
expect requests.length == 1
expect requests[0].name == "doExitToast"
expect m_bExitFlag == 1
wait 3
key back
dump
expect requests.length == 0
expect m_bExitFlag == 0
expect screen == 1
key back
dump
expect requests.length == 1
expect requests[0].name == "doExitToast"
wait 0.5
key back
# The game has ended itself: its last dump holds the exit request, and the
# rest of the script runs only its checks.
wait 5
expect requests.length == 1
expect requests[0].name == "doSmsExit"
