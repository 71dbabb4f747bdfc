# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 m_savePreTime=1767225600
# A session recorded in the window on x86-64 (zumpel --record, the mouse
# driven by xdotool): the title, a ranking game of drags over every row,
# Esc on its result and again on the missions screen. Replayed on each
# processor against the build machine's replay.
seed 1287431874
# recorded by zumpel --record; replay with zumpel --headless --script
clock hold
clock =1798841627
frames 18
clock =1798841628
frames 60
clock =1798841629
frames 60
clock =1798841630
frames 60
clock =1798841631
frames 60
clock =1798841632
frames 60
clock =1798841633
frames 60
clock =1798841634
frames 48
touch down 240 400
frames 5
touch up 240 400
frames 7
clock =1798841635
frames 36
touch down 240 484
touch up 240 484
frames 24
clock =1798841636
frames 18
touch down 240 52
touch up 240 52
frames 45
clock =1798841637
frames 60
clock =1798841638
frames 60
clock =1798841639
frames 60
clock =1798841640
frames 60
clock =1798841641
frames 60
clock =1798841642
frames 21
touch down 39 77
frames 8
touch move 69 77
frames 6
touch up 69 77
frames 25
clock =1798841643
frames 24
touch down 39 77
frames 6
touch move 39 107
frames 7
touch up 39 107
frames 23
clock =1798841644
frames 25
touch down 106 77
frames 6
touch move 136 77
frames 7
touch up 136 77
frames 22
clock =1798841645
frames 27
touch down 106 77
frames 6
touch move 106 107
frames 6
touch up 106 107
frames 21
clock =1798841646
frames 27
touch down 173 77
frames 6
touch move 203 77
frames 7
touch up 203 77
frames 20
clock =1798841647
frames 29
touch down 173 77
frames 6
touch move 173 107
frames 6
touch up 173 107
frames 19
clock =1798841648
frames 30
touch down 240 77
frames 6
touch move 270 77
frames 7
touch up 270 77
frames 17
clock =1798841649
frames 31
touch down 240 77
frames 6
touch move 240 107
frames 7
touch up 240 107
frames 16
clock =1798841650
frames 32
touch down 307 77
frames 7
touch move 337 77
frames 6
touch up 337 77
frames 15
clock =1798841651
frames 33
touch down 307 77
frames 6
touch move 307 107
frames 7
touch up 307 107
frames 14
clock =1798841652
frames 33
touch down 374 77
frames 8
touch move 404 77
frames 6
touch up 404 77
frames 13
clock =1798841653
frames 36
touch down 374 77
frames 6
touch move 374 107
frames 6
touch up 374 107
frames 12
clock =1798841654
frames 37
touch down 39 144
frames 6
touch move 69 144
frames 6
touch up 69 144
frames 11
clock =1798841655
frames 38
touch down 39 144
frames 6
touch move 39 174
frames 7
touch up 39 174
frames 9
clock =1798841656
frames 39
touch down 106 144
frames 6
touch move 136 144
frames 7
touch up 136 144
frames 8
clock =1798841657
frames 39
touch down 106 144
frames 6
touch move 106 174
frames 8
touch up 106 174
frames 7
clock =1798841658
frames 41
touch down 173 144
frames 7
touch move 203 144
frames 6
touch up 203 144
frames 6
clock =1798841659
frames 42
touch down 173 144
frames 7
touch move 173 174
frames 6
touch up 173 174
frames 5
clock =1798841660
frames 43
touch down 240 144
frames 7
touch move 270 144
frames 6
touch up 270 144
frames 4
clock =1798841661
frames 45
touch down 240 144
frames 6
touch move 240 174
frames 6
touch up 240 174
frames 3
clock =1798841662
frames 45
touch down 307 144
frames 6
touch move 337 144
frames 8
touch up 337 144
frames 1
clock =1798841663
frames 47
touch down 307 144
frames 6
touch move 307 174
frames 7
touch up 307 174
clock =1798841664
frames 48
touch down 374 144
frames 7
touch move 404 144
frames 5
clock =1798841665
frames 1
touch up 404 144
frames 48
touch down 374 144
frames 7
touch move 374 174
frames 4
clock =1798841666
frames 2
touch up 374 174
frames 49
touch down 39 211
frames 6
touch move 69 211
frames 3
clock =1798841667
frames 3
touch up 69 211
frames 48
touch down 39 211
frames 6
touch move 39 241
frames 3
clock =1798841668
frames 5
touch up 39 241
frames 48
touch down 106 211
frames 6
touch move 136 211
frames 1
clock =1798841669
frames 6
touch up 136 211
frames 48
touch down 106 211
frames 6
touch move 106 241
clock =1798841670
frames 7
touch up 106 241
frames 48
touch down 173 211
frames 5
clock =1798841671
frames 2
touch move 203 211
frames 6
touch up 203 211
frames 48
touch down 173 211
frames 4
clock =1798841672
frames 3
touch move 173 241
frames 6
touch up 173 241
frames 48
touch down 240 211
frames 3
clock =1798841673
frames 3
touch move 270 211
frames 7
touch up 270 211
frames 49
touch down 240 211
frames 1
clock =1798841674
frames 5
touch move 240 241
frames 7
touch up 240 241
frames 48
touch down 307 211
clock =1798841675
frames 6
touch move 337 211
frames 7
touch up 337 211
frames 47
clock =1798841676
frames 1
touch down 307 211
frames 7
touch move 307 241
frames 6
touch up 307 241
frames 46
clock =1798841677
frames 3
touch down 374 211
frames 6
touch move 404 211
frames 6
touch up 404 211
frames 45
clock =1798841678
frames 3
touch down 374 211
frames 6
touch move 374 241
frames 8
touch up 374 241
frames 43
clock =1798841679
frames 5
touch down 39 278
frames 6
touch move 69 278
frames 7
touch up 69 278
frames 42
clock =1798841680
frames 6
touch down 39 278
frames 7
touch move 39 308
frames 6
touch up 39 308
frames 41
clock =1798841681
frames 7
touch down 106 278
frames 7
touch move 136 278
frames 6
touch up 136 278
frames 40
clock =1798841682
frames 8
touch down 106 278
frames 7
touch move 106 308
frames 6
touch up 106 308
frames 39
clock =1798841683
frames 9
touch down 173 278
frames 6
touch move 203 278
frames 7
touch up 203 278
frames 38
clock =1798841684
frames 11
touch down 173 278
frames 6
touch move 173 308
frames 7
touch up 173 308
frames 36
clock =1798841685
frames 12
touch down 240 278
frames 7
touch move 270 278
frames 6
touch up 270 278
frames 35
clock =1798841686
frames 14
touch down 240 278
frames 6
touch move 240 308
frames 6
touch up 240 308
frames 34
clock =1798841687
frames 15
touch down 307 278
frames 6
touch move 337 278
frames 6
touch up 337 278
frames 33
clock =1798841688
frames 15
touch down 307 278
frames 6
touch move 307 308
frames 8
touch up 307 308
frames 31
clock =1798841689
frames 18
touch down 374 278
frames 6
touch move 404 278
frames 7
touch up 404 278
frames 29
clock =1798841690
frames 20
touch down 374 278
frames 6
touch move 374 308
frames 6
touch up 374 308
frames 28
clock =1798841691
frames 21
touch down 39 345
frames 6
touch move 69 345
frames 7
touch up 69 345
frames 26
clock =1798841692
frames 21
touch down 39 345
frames 6
touch move 39 375
frames 8
touch up 39 375
frames 25
clock =1798841693
frames 24
touch down 106 345
frames 6
touch move 136 345
frames 7
touch up 136 345
frames 23
clock =1798841694
frames 26
touch down 106 345
frames 7
touch move 106 375
frames 6
touch up 106 375
frames 21
clock =1798841695
frames 27
touch down 173 345
frames 6
touch move 203 345
frames 8
touch up 203 345
frames 19
clock =1798841696
frames 30
touch down 173 345
frames 6
touch move 173 375
frames 6
touch up 173 375
frames 18
clock =1798841697
frames 31
touch down 240 345
frames 6
touch move 270 345
frames 6
touch up 270 345
frames 17
clock =1798841698
frames 32
touch down 240 345
frames 6
touch move 240 375
frames 6
touch up 240 375
frames 16
clock =1798841699
frames 33
touch down 307 345
frames 6
touch move 337 345
frames 6
touch up 337 345
frames 15
clock =1798841700
frames 34
touch down 307 345
frames 7
touch move 307 375
frames 7
touch up 307 375
frames 12
clock =1798841701
frames 36
touch down 374 345
frames 7
touch move 404 345
frames 6
touch up 404 345
frames 11
clock =1798841702
frames 37
touch down 374 345
frames 7
touch move 374 375
frames 6
touch up 374 375
frames 10
clock =1798841703
frames 38
touch down 39 412
frames 7
touch move 69 412
frames 6
touch up 69 412
frames 9
clock =1798841704
frames 39
touch down 39 412
frames 7
touch move 39 442
frames 6
touch up 39 442
frames 8
clock =1798841705
frames 40
touch down 106 412
frames 7
touch move 136 412
frames 7
touch up 136 412
frames 6
clock =1798841706
frames 42
touch down 106 412
frames 7
touch move 106 442
frames 6
touch up 106 442
frames 5
clock =1798841707
frames 43
touch down 173 412
frames 7
touch move 203 412
frames 6
touch up 203 412
frames 4
clock =1798841708
frames 44
touch down 173 412
frames 7
touch move 173 442
frames 6
touch up 173 442
frames 3
clock =1798841709
frames 45
touch down 240 412
frames 6
touch move 270 412
frames 6
touch up 270 412
frames 3
clock =1798841710
frames 45
touch down 240 412
frames 8
touch move 240 442
frames 6
touch up 240 442
frames 1
clock =1798841711
frames 47
touch down 307 412
frames 7
touch move 337 412
frames 6
touch up 337 412
clock =1798841712
frames 48
touch down 307 412
frames 7
touch move 307 442
frames 5
clock =1798841713
frames 1
touch up 307 442
frames 48
touch down 374 412
frames 7
touch move 404 412
frames 4
clock =1798841714
frames 2
touch up 404 412
frames 49
touch down 374 412
frames 6
touch move 374 442
frames 3
clock =1798841715
frames 3
touch up 374 442
frames 48
touch down 240 222
touch up 240 222
frames 6
clock =1798841716
frames 54
key back
frames 9
clock =1798841717
frames 60
clock =1798841718
frames 57
clock =1798841719
frames 60
clock =1798841720
dump
expect m_nNowScore > 0
