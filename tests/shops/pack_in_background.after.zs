# Both packs were saved.
wait 0.1
dump
expect m_nMoney == 2300
