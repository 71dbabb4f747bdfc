# The whole first run from an empty data directory: logo, title, the
# mission tutorial, the item-shop tutorial and the tutorial game, whose
# seventh touch completes the chain. first_run.after.zs launches again.
wait 6.5
dump
expect screen == 2
expect m_saveTutorialOk == 0
tap 240 400
wait 0.2
dump nodes
expect screen == 22
expect m_nTutoMissionFlag == 0
# The missions screen's rows, all off.
expect items[image=mission/newmission/new_menu_096.png].enabled == false
expect items[image=mission/newmission/new_menu_100.png].enabled == false

# Mission tutorial: four touches anywhere, one balloon each.
repeat 4
    tap 240 250
end
wait 0.2
dump
expect screen == 22
expect m_nTutoMissionFlag == 4
tap 240 250
wait 0.2
dump nodes
expect m_nTutoMissionFlag == 5
expect items[image=mission/newmission/new_menu_096.png].enabled == true
expect items[image=mission/newmission/new_menu_100.png].enabled == false
# Chapter 0's row does nothing here, and touches no longer advance.
tap 240 398
wait 0.3
dump
expect screen == 22
expect m_nTutoMissionFlag == 5
expect m_nSelectMission == 0
# The ranking-mode row leads to the item-shop tutorial, not the item shop.
tap 240 484
wait 0.3
dump nodes
expect screen == 23
expect m_nSelectMission == 4
expect m_nTutoMissionFlag == 0
expect m_nHeartNum == 10

# Item-shop tutorial: the start button is off until two touches have
# brought the finger to it; touching it before only advances the step.
tap 240 52
wait 0.2
dump
expect screen == 23
expect m_nTutoMissionFlag == 1
tap 240 300
wait 0.2
dump
expect screen == 23
expect m_nTutoMissionFlag == 2
tap 240 52
wait 0.3
dump
expect screen == 24
expect m_nHeartNum == 10
expect m_nHeartFlag == 0
expect m_bTutoGameOpen == 1
expect m_nGamePlayFlag == 11

# Tutorial game: six touches keep the game in its drop-in phase.
repeat 6
    tap 240 300
end
wait 0.3
dump
expect m_nTutoMissionFlag == 6
expect m_nGamePlayFlag == 11
expect m_saveTutorialOk == 0
# The seventh completes the chain and starts the ready banner.
tap 240 300
frames 1
dump
expect m_nTutoMissionFlag == 7
expect m_saveTutorialOk == 1
expect m_bTutoGameOpen == 0
expect m_nGamePlayFlag == 5
wait 0.2
dump
expect m_bReadyStart == 0
# The ready banner's end starts the countdown.
wait 1.5
dump
expect m_nGamePlayFlag == 12
