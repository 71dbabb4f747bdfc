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
expect labels[3].text != ""
expect labels[4].text == ""
expect labels[4].y == 570
expect labels[5].text != ""
expect labels[5].y == 530
expect labels[13].y == 210
