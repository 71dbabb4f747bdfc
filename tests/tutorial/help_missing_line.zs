# Run by run_without_text.sh with a catalogue whose help text lacks line "a5": that line is empty
# and every other line keeps its place.
wait 6.5
tap 240 400
wait 0.2
tap 355 26
wait 0.3
dump nodes
expect screen == 20
expect labels.length == 14
expect labels[x=240][y=610].text != ""
expect labels[x=240][y=570].text == ""
expect labels[x=240][y=570].y == 570
expect labels[x=240][y=530].text != ""
expect labels[text=clear them to serve.].y == 530
expect labels[text=+1 heart every 10 min.].y == 210
