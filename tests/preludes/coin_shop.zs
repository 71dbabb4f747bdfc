# From the launch to the coin shop: the status bar's shop button on the
# missions screen.
include missions.zs
tap 425 673
wait 0.3
