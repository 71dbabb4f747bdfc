# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=2 m_savePreTime=1767225600
# A ranking game left to run out: the result's restart spends the last
# heart and sets up the same game again; the next restart asks the host,
# whose no-heart answer leaves the game screen for the missions.
include ../preludes/ranking_item_shop.zs
tap 240 52
wait 0.7
dump
expect screen == 7
expect m_nHeartNum == 1
wait 80
dump nodes
expect m_nGamePlayFlag == 0
expect m_nResultNowScore == 0
expect items.length == 5
expect items[x=340][y=222].image == "result/newresult/new_result_003.png"
expect items[x=134][y=222].image == "result/newresult/new_result_005.png"
tap 340 222
wait 0.3
dump
expect m_nHeartNum == 0
expect m_nGamePlayFlag == 5
expect ex_nPlayTime == 60
expect m_nGuestOkNum == 0
wait 80
dump
expect m_nGamePlayFlag == 0
tap 340 222
wait 0.3
dump
expect m_nGamePlayFlag == 0
expect m_nHeartNum == 0
expect requests.length == 1
expect requests[0].name == "doNoHeartResult"
host noHeartMain
wait 0.3
dump
expect screen == 10
expect m_bResultNoHeart == 0
