# fixture: m_saveTutorialOk=1 m_bTrophyClear=1,1,0,0,0,0,1,0,0,0,1,0,0,1,0,1 m_nTrophyCondition=500,2600,40,0,5200,0,0,0,300,1200
# The trophy screen (selections and a scroll), the help page and the
# information page, each from the missions screen's menu bar.
wait 6.5
tap 240 400
wait 0.5
tap 188 26
wait 0.5
dump nodes
expect screen == 14
shot 22_trophies.png
tap 298 547
wait 0.2
dump nodes
expect sprites.length > 0
shot 22_trophies_in_progress.png
drag 240 403 240 460 6
wait 0.2
tap 188 200
wait 0.2
dump nodes
shot 22_trophies_scrolled.png
tap 446 635
wait 0.5

tap 355 26
wait 0.5
dump nodes
expect screen == 20
shot 23_help.png
tap 240 100
wait 0.5
tap 439 26
wait 0.5
dump nodes
expect screen == 21
shot 24_information.png
