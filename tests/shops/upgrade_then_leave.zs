# fixture: m_saveTutorialOk=1 m_nMoney=4805
# The upgrade takes its coins and lengthens the shop in one step: leaving in
# the same frame as the tap loses neither.
include ../preludes/coin_shop.zs
tap 340 477
wait 0.2
tap 240 153
key escape
frames 1
dump
expect m_nMoney == 1805
expect m_nGameShop == 1
wait 0.3
dump
expect screen == 10
