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
# The run ends here; were it still going, the checks below would fail it.
wait 0.1
dump
expect requests.length == 99
