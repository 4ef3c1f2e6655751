#!/usr/bin/env bash
# Regenerates docs/screenshots/ (every scene of the first two chapters, their minigames, tea pages
# and the map; the main menu and every prompt on the way in by touch; the minigame card and menu)
# by playing the scripts
# headless. Run from anywhere after a ci build:
#   tools/screenshots.sh [build/ci]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/ci}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/screenshots"
cd "$root"
"$build/fennow" --headless --scene Intro --data-dir "$data/chapter" --script tests/e2e/chapter1.txt --log "$data/chapter.log"
mkdir -p "$data/chapter2" && cp tests/data/fixtures/chapter2_start/* "$data/chapter2/"
"$build/fennow" --headless --scene WestForest --data-dir "$data/chapter2" --script tests/e2e/chapter2.txt --log "$data/chapter2.log"
mkdir -p "$data/detour" && cp tests/data/fixtures/chapter2_start/* "$data/detour/"
"$build/fennow" --headless --scene WestForest --data-dir "$data/detour" --script tests/e2e/chapter2_detour.txt --log "$data/detour.log"
printf 'wait 0.5 s\nscreenshot docs/screenshots/Intro.png\n' > "$data/intro.txt"
"$build/fennow" --headless --scene Intro --data-dir "$data/intro" --script "$data/intro.txt" --log "$data/intro.log"
sed 's|OUT/|docs/screenshots/|' tests/e2e/scripts/touch_front_door.txt > "$data/front_door.txt"
"$build/fennow" --headless --data-dir "$data/front" --script "$data/front_door.txt" --log "$data/front.log"
printf 'wait 2 s\nscreenshot docs/screenshots/MinigameCard.png\nkey press Space\nwait 2 s\npress Pause\nwait 1 s\nscreenshot docs/screenshots/MinigameMenu.png\n' > "$data/gears_menu.txt"
"$build/fennow" --headless --scene GearsMinigame --data-dir "$data/gears" --script "$data/gears_menu.txt" --log "$data/gears.log"
ls docs/screenshots
