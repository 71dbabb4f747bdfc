clock hold
clock =1767225600
frames 2
touch down 100.25 200.5
frames 1
touch move 0.1 799.9
touch up 0.1 799.9
key back
background
foreground
