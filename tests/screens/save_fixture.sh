#!/usr/bin/env bash
# Writes the five save files of a game state into a directory, for script
# tests that start from a given state.
# usage: save_fixture.sh DIR [NAME=VALUE ...]
#   hearts=10 tutorial_ok=0 tuto_rank_ok=0 pre_time=0
#   level=0 level_cnt=0 money=0 best=0 shop=0 item1=2 item2=2
#   missions=I,J,..   sub-missions succeeded (index chapter * 5 + sub-mission)
#   trophies=I,J,..   trophies earned
#   conditions=I:V,.. trophy counters
set -euo pipefail
dir=$1
shift
declare -A v=([hearts]=10 [tutorial_ok]=0 [tuto_rank_ok]=0 [pre_time]=0 [level]=0 [level_cnt]=0
              [money]=0 [best]=0 [shop]=0 [item1]=2 [item2]=2 [missions]= [trophies]= [conditions]=)
for arg in "$@"; do
    name=${arg%%=*}
    if [[ ! -v v[$name] ]]; then
        echo "save_fixture.sh: unknown field $name" >&2
        exit 2
    fi
    v[$name]=${arg#*=}
done

# One signed 32-bit little-endian word.
word() {
    local x=$(($1 & 0xFFFFFFFF))
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((x & 255)) $(((x >> 8) & 255)) \
        $(((x >> 16) & 255)) $(((x >> 24) & 255)))"
}
zeros() { local i; for ((i = 0; i < $1; i++)); do word 0; done; }
# count words, 1 at the listed indices
flags() {
    local count=$1 list=$2 i
    local -A set=()
    for i in ${list//,/ }; do set[$i]=1; done
    for ((i = 0; i < count; i++)); do word "${set[$i]:-0}"; done
}
counters() {
    local count=$1 list=$2 i pair
    local -A value=()
    for pair in ${list//,/ }; do value[${pair%%:*}]=${pair#*:}; done
    for ((i = 0; i < count; i++)); do word "${value[$i]:-0}"; done
}

mkdir -p "$dir"
{
    word "${v[hearts]}"; word 0; word 0; word "${v[tutorial_ok]}"; word 0; word "${v[tuto_rank_ok]}"; zeros 4
} >"$dir/zumpelChinaJuce.dat"
word "${v[pre_time]}" >"$dir/zumpelChinaTime.dat"
{
    word "${v[level]}"; word "${v[money]}"; word "${v[best]}"; word "${v[level_cnt]}"; word "${v[shop]}"
    word "${v[item1]}"; word "${v[item2]}"; zeros 7; zeros 8; flags 25 "${v[missions]}"
} >"$dir/zumpelChinaSave.dat"
{ flags 20 "${v[trophies]}"; counters 20 "${v[conditions]}"; } >"$dir/zumpelChinaTrophy.dat"
zeros 40 >"$dir/zumpelChinaTrophyNew.dat"
