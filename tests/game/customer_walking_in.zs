# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1
# Customers come in during the ready banner; each walks in with its order
# balloon, drawn on every step of the walk 18 points left of the customer.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 0.7
frames 30
dump nodes
expect screen == 7
expect m_nGamePlayFlag == 5
expect sprites[y=585].length == 3
expect sprites[x=383][y=585].length == 1
expect sprites[x=365][y=683].image == "game/newgame/new_game_032.png"
expect sprites[x=540][y=683].image == "game/newgame/new_game_032.png"
expect sprites[x=715][y=683].image == "game/newgame/new_game_032.png"
frames 6
dump nodes
expect sprites[x=343][y=585].length == 1
expect sprites[x=325][y=683].image == "game/newgame/new_game_032.png"
expect sprites[image=game/newgame/new_game_032.png].length == 3
