#!/usr/bin/env bash
# Regenerates docs/screenshots/ (every scene of the first chapter, the tea page and the map) by
# playing the chapter's scripts headless. Run from anywhere after a ci build:
#   tools/screenshots.sh [build/ci]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/ci}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/screenshots"
cd "$root"
"$build/fennow" --headless --scene Intro --data-dir "$data/house" --script tests/e2e/chapter1.txt --log "$data/house.log"
"$build/fennow" --headless --scene OttoHouse --data-dir "$data/otto" --script tests/e2e/chapter1_otto.txt --log "$data/otto.log"
printf 'wait 0.5 s\nscreenshot docs/screenshots/Intro.png\n' > "$data/intro.txt"
"$build/fennow" --headless --scene Intro --data-dir "$data/intro" --script "$data/intro.txt" --log "$data/intro.log"
if [ -f assets/scenes/GearsMinigame.json ]; then
  printf 'wait 1 s\nscreenshot docs/screenshots/GearsMinigame.png\n' > "$data/gears.txt"
  "$build/fennow" --headless --scene GearsMinigame --data-dir "$data/gears" --script "$data/gears.txt" --log "$data/gears.log"
fi
ls docs/screenshots
