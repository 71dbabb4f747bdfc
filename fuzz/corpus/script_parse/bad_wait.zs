wait 1e7
