# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nMoney=200
# A confirmed purchase is credited in the frame it arrives on every screen,
# two in one frame both, and reaches the disk at once: a pack and five
# hearts on the missions screen, two packs on the sub-missions, the item
# shop and in a game, and a pack confirmed in the frame the app ends.
include ../preludes/missions.zs
host saveGold 3
host okHeartPurchase
frames 1
dump
expect screen == 10
expect m_nMoney == 1900
expect m_nHeartNum == 15
expect m_bTrophyClear[12] == 1
expect m_bTrophyClear[13] == 1
wait 0.3
dump nodes
expect m_bTrophyPopupTouchCheck == 1
expect m_nTrophyImgNum == 12
expect sprites[image=main/score_n1.png][y=673].length == 4
expect labels[text=+10].length == 1
tap 240 400
wait 0.3
tap 240 398
wait 0.3
host saveGold 0
host saveGold 0
frames 1
dump
expect screen == 11
expect m_nMoney == 2300
tap 434 622
wait 0.3
tap 240 484
wait 0.3
host saveGold 1
host saveGold 1
frames 1
dump
expect screen == 4
expect m_nMoney == 3300
tap 240 52
wait 1
host saveGold 2
host saveGold 2
frames 1
dump
expect screen == 7
expect m_nHeartNum == 14
expect m_nMoney == 5700
host saveGold 5
host exitGame
frames 1
expect m_nMoney == 8700
