wait 3600
frames 216000
clock +2147483647
clock -5
drag 1 2 3 4 1000
bot 10000
shot a.png
dump all
expect labels[text=TIME UP!].x == 240
expect labels[text=100][x=345.5].y >= 180
expect items[image=item/newitem/new_menu_146.png].enabled == true
expect sprites[image=trophy/trophy_num.png][0].rect[0] != 0
expect requests.length == 1
expect board.play[1][2] == 1
expect m_savePimoLv == [0, 0, 0, 1, 0, 0, 0]
expect screen == {"a": [1, {"b": null}]}
