# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1
# The two in-game items and the pause in a ranking game, with the wall
# clock moved by hand; and a minute away from the app costs one second.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 0.7
clock hold
wait 1.5
repeat 5
    clock +1
    wait 0.2
end
wait 1.5
dump
expect m_nGamePlayFlag == 1
expect ex_nPlayTime == 60
repeat 5
    clock +1
    wait 0.2
end
dump
expect ex_nPlayTime == 55
# More time above 49 seconds cuts to 60; below it adds 10.
tap 40 762
wait 0.2
dump
expect ex_nPlayTime == 60
expect m_Item01Num == 1
repeat 15
    clock +1
    wait 0.2
end
tap 40 762
wait 0.2
dump
expect ex_nPlayTime == 55
expect m_Item01Num == 0
expect m_saveItem01Num == 0
tap 40 762
wait 0.2
dump
expect ex_nPlayTime == 55
expect requests.length == 1
expect requests[0].name == "doNoItem2"
# The pause holds the clock; the first play tick after it takes one second.
tap 457 773
wait 0.2
dump nodes
expect m_nGamePlayFlag == 13
expect m_nPreGamePlayFlag == 1
expect items[image=game/newgame/new_game_017.png].enabled == false
repeat 3
    clock +1
    wait 0.2
end
dump
expect ex_nPlayTime == 55
tap 131 290
wait 0.2
dump
expect m_nGamePlayFlag == 1
expect m_bContinue == 0
expect ex_nPlayTime == 54
# A minute in the background: one second.
background
clock +60
wait 1
foreground
wait 0.2
dump
expect ex_nPlayTime == 53
# Double time from the second item; used again while it runs, it starts its
# ten seconds again without a second banner.
tap 112 762
wait 0.2
dump
expect m_bDoubleTime == 1
expect ex_nDoubleTime == 10
expect m_nGameEndFlag == 2
expect m_Item02Num == 1
wait 1.5
dump
expect m_nGameEndFlag == 0
repeat 7
    clock +1
    wait 0.2
end
dump
expect ex_nDoubleTime == 3
tap 112 762
wait 0.2
dump
expect ex_nDoubleTime == 10
expect m_nGameEndFlag == 0
expect m_bDobuleTimeItemSelect == 0
expect m_Item02Num == 0
tap 112 762
wait 0.2
dump
expect requests.length == 1
expect requests[0].name == "doNoItem"
