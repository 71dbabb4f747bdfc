# fixture: m_saveTutorialOk=1 m_nMoney=3500 m_savePimoLv=0,9,2,0,0,0,0 m_savePimoLock=1,1,1,1,1,1,1
# The all-kinds level-up is priced by the highest level (kind 1 at 9: 3500)
# and raises every kind but the one at the top.
include ../preludes/ranking_item_shop.zs
tap 385 415
wait 0.2
dump nodes
expect labels[x=193][y=500].text == "Lv.10"
expect labels[x=181][y=200].text == "3500"
tap 345 211
wait 0.2
dump nodes
expect m_savePimoLv == [1, 9, 3, 1, 1, 1, 1]
expect m_nMoney == 0
expect labels[x=289][y=385].text == "Lv.2"
expect labels[x=193][y=500].text == "Lv.10"
expect labels[x=289][y=500].text == "Lv.4"
expect labels[x=181][y=200].text == "3500"
