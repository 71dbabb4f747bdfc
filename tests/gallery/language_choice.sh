#!/usr/bin/env bash
# The run's language: --lang chooses, else the locale; the Chinese run reads
# the Chinese catalogue ("等级.1" under the item shop's pieces), and a key
# missing from it reads in English.
# usage: language_choice.sh ZUMPEL SAVE_FIXTURE ASSETS
set -euo pipefail
zumpel=$1
save_fixture=$2
assets=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The title's text, then the level label under the first piece of the item shop.
script() {
  printf 'wait 6.5\ndump nodes\nexpect labels[0].text == "%s"\n' "$1"
  printf 'tap 240 400\nwait 0.3\ntap 240 484\nwait 0.3\ndump nodes\nexpect screen == 4\n'
  printf 'expect labels[0].text == "%s"\n' "$2"
}
script "点击开始" "等级.1" > "$work/zh.zs"
script "Tap to start" "Lv.1" > "$work/en.zs"
script "Tap to start" "等级.1" > "$work/zh_without_title.zs"

# run NAME SCRIPT "ENV..." [zumpel options...]: the driver under `env ENV...`.
run() {
  local name=$1 file=$2 environment=$3
  shift 3
  rm -rf "$work/data"
  "$save_fixture" "$work/data" m_saveTutorialOk=1 > /dev/null
  # shellcheck disable=SC2086 # the environment is a list of words
  if ! env $environment "$zumpel" --headless --data-dir "$work/data" --script "$file" "$@" > "$work/out" 2>&1; then
    echo "$name: failed"
    cat "$work/out"
    exit 1
  fi
}

no_locale="-u LC_ALL -u LC_MESSAGES"
run "LANG=zh_CN.UTF-8" "$work/zh.zs" "$no_locale LANG=zh_CN.UTF-8"
run "--lang zh over an English locale" "$work/zh.zs" "$no_locale LANG=en_GB.UTF-8" --lang zh
run "--lang en over a Chinese locale" "$work/en.zs" "LC_ALL=zh_CN.UTF-8" --lang en
run "a locale not shipped" "$work/en.zs" "$no_locale LANG=fr_FR.UTF-8"

# A pack whose Chinese catalogue lacks the title's key: every other file is
# the built pack's own.
pack=$work/pack
mkdir -p "$pack/lang/zh"
for entry in "$assets"/*; do
  [ "$(basename "$entry")" = lang ] || ln -s "$entry" "$pack/"
done
for entry in "$assets"/lang/zh/*; do
  [ "$(basename "$entry")" = testString.xml ] || ln -s "$entry" "$pack/lang/zh/"
done
grep -v '<text_0>点击开始</text_0>' "$assets/lang/zh/testString.xml" > "$pack/lang/zh/testString.xml"
if cmp -s "$assets/lang/zh/testString.xml" "$pack/lang/zh/testString.xml"; then
  echo "the title's key was not found in the Chinese catalogue"
  exit 1
fi
run "a key missing in Chinese" "$work/zh_without_title.zs" "$no_locale" --lang zh --assets "$pack"
echo "language choice: 5 passed, 0 failed"
