# fixture: m_saveTutorialOk=1
# Once the tutorial is done the title leads to the missions screen; back from
# there shows the title again, and a touch on it returns to the missions.
wait 6.5
dump
expect screen == 2
tap 400 700
dump nodes
expect screen == 10
expect labels[x=111][y=672].text == "Newbie"
# The status bar's back button on the missions screen.
tap 434 564
wait 0.2
dump nodes
expect screen == 2
expect labels[x=240][y=60].text == "Tap to start"
tap 240 400
dump
expect screen == 10
