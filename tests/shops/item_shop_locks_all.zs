# fixture: m_saveTutorialOk=1 m_nMoney=600 m_nMissionSuccess=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
# Chapters 0, 1 and 2 complete: all seven locks open, the all-kinds level-up
# included, and no lock sprite is left.
include ../preludes/ranking_item_shop.zs
dump nodes
expect m_savePimoLock == [1, 1, 1, 1, 1, 1, 1, 0]
expect sprites[x=323][y=619].image == "main/newmain/new_menu_090.png"
tap 385 415
wait 0.2
dump nodes
expect labels[x=181][y=200].text == "600"
expect items[x=345][y=211].image == "item/newitem/new_menu_146.png"
tap 345 211
wait 0.2
dump
expect m_savePimoLv == [1, 1, 1, 1, 1, 1, 1]
expect m_nMoney == 0
