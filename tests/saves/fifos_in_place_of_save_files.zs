# Run by run_on_fifos.sh: every save file and the journal are FIFOs. They are
# not save files: each is moved aside and the game starts fresh, with nothing
# to tell the player.
wait 6.5
dump
expect screen == 2
expect m_nHeartNum == 10
expect requests.length == 0
