# fixture: m_saveTutorialOk=1
# Esc (the desktop's key escape) on each screen with a back button lands
# where that button lands; on the title and the missions it is the device
# back key (the exit hint, no navigation).
wait 6.5
key escape
wait 0.2
dump
expect screen == 2
expect requests.length == 1
expect requests[0].name == "doExitToast"
# Long after: this press only resets, the next one hints again.
wait 4
tap 240 400
wait 0.5
key escape
key escape
wait 0.2
dump
expect screen == 10
expect requests.length == 1
expect requests[0].name == "doExitToast"
# The ranking mode's item shop: back to the missions.
tap 240 484
wait 0.3
dump
expect screen == 4
key escape
wait 0.3
dump
expect screen == 10
# A sub-mission's item shop: back to the sub-missions, then the missions.
tap 240 398
wait 0.3
tap 240 544
wait 0.3
dump
expect screen == 4
key escape
wait 0.3
dump
expect screen == 11
key escape
wait 0.3
dump
expect screen == 10
# Trophies, the coin shop, the help and information pages of the menu
# bar: back to the screen they were opened from.
tap 188 26
wait 0.5
dump
expect screen == 14
key escape
wait 0.3
dump
expect screen == 10
tap 425 673
wait 0.5
dump
expect screen == 5
key escape
wait 0.3
dump
expect screen == 10
tap 355 26
wait 0.5
dump
expect screen == 20
key escape
wait 0.3
dump
expect screen == 10
tap 439 26
wait 0.5
dump
expect screen == 21
key escape
wait 0.3
dump
expect screen == 10
expect requests.length == 0
