# From the launch to the item shop of the ranking mode: the missions
# screen's ranking row.
include missions.zs
tap 240 484
wait 0.3
