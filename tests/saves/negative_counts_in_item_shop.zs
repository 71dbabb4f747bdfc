# fixture: m_saveTutorialOk=1 m_nHeartNum=-1 m_savePreTime=1767225600 m_Item01Num=-1 m_Item02Num=-2147483648
# Negative hearts and item counts read as none; the item shop shows 0 for
# each, and starting a game asks for a heart.
include ../preludes/ranking_item_shop.zs
dump nodes
expect screen == 4
expect m_nHeartNum == 0
expect m_Item01Num == 0
expect m_Item02Num == 0
expect labels[7].text == "0"
expect labels[8].text == "0"
expect labels[9].text == "0"
tap 240 52
wait 0.3
dump
expect requests[0].name == "doNoHeart"
