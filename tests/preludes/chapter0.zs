# From the launch to the sub-missions of chapter 0: the missions screen's
# first chapter row.
include missions.zs
tap 240 398
wait 0.3
