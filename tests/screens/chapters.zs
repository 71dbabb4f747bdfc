# fixture: tutorial_ok=1 missions=0,1,2,3,4,5,6,7,8
# Chapter 0 complete opens chapter 1; four of five in chapter 1 keep
# chapter 2 closed.
wait 6.5
tap 240 400
tap 240 226
wait 0.3
dump
expect screen == 10
expect m_nGameVisibleFlag == 0
tap 240 312
wait 0.3
dump
expect screen == 11
expect m_nSelectMission == 1
