# From the launch to the missions screen (a player who has done the
# tutorial): the logo runs out, a tap on the title.
wait 6.5
tap 240 400
wait 0.3
