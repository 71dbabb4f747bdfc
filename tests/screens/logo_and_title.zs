# A fresh start: the partner logo, then the maker's and the game's logos,
# then the title on the first tick after the sixth change of the wall-clock
# second: the run starts half-way through a second, so between 5 and 6 s.
dump nodes
expect screen == 1
expect sprites.length == 1
expect sprites[x=240][y=394].image == "logo/brenvik_logo.png"
wait 3.5
dump nodes
expect screen == 1
expect sprites.length == 2
expect sprites[x=240][y=220].image == "logo/orvo_logo.png"
expect sprites[x=240][y=550].image == "logo/logo.png"
wait 1.8
dump
expect screen == 1
expect m_bSoundPlay[0] == 0
wait 0.5
dump nodes
expect screen == 2
expect m_bSoundPlay[0] == 1
expect sprites.length == 1
expect sprites[x=240][y=400].image == "main/newmain/title.png"
expect sprites[image=main/newmain/title.png].x == 240
expect sprites[image=main/newmain/title.png].y == 400
expect labels[x=240][y=60].text == "Tap to start"
expect labels[text=Tap to start].size == 30
expect labels[text=Tap to start].y == 60
# First run: the title leads to the mission tutorial.
tap 100 100
dump nodes
expect screen == 22
expect m_nGameVisibleFlag == 0
