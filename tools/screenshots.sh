#!/usr/bin/env bash
# Regenerates docs/screenshots/ by playing scripts headless: the chapter by touch (every scene of
# the first chapter and each way it shows a conversation: the intro, both houses, the forest, a
# description, a speech bubble, the letter, the book icon, the town map, the tea page, the gears
# before and after, the map), the second chapter and its detour (their scenes, minigames and tea
# pages), the way in by touch (the main menu and every prompt), the minigame card and menu. Run
# from anywhere after a ci build:
#   tools/screenshots.sh [build/ci]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/ci}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/screenshots"
cd "$root"
"$build/fennow" --headless --scene Splash --data-dir "$data/chapter" --script tests/e2e/chapter1_touch.txt --log "$data/chapter.log"
mkdir -p "$data/chapter2" && cp tests/data/fixtures/chapter2_start/* "$data/chapter2/"
"$build/fennow" --headless --scene WestForest --data-dir "$data/chapter2" --script tests/e2e/chapter2.txt --log "$data/chapter2.log"
mkdir -p "$data/detour" && cp tests/data/fixtures/chapter2_start/* "$data/detour/"
"$build/fennow" --headless --scene WestForest --data-dir "$data/detour" --script tests/e2e/chapter2_detour.txt --log "$data/detour.log"
sed 's|OUT/|docs/screenshots/|' tests/e2e/scripts/touch_front_door.txt > "$data/front_door.txt"
"$build/fennow" --headless --data-dir "$data/front" --script "$data/front_door.txt" --log "$data/front.log"
printf 'wait 2 s\nscreenshot docs/screenshots/MinigameCard.png\nkey press Space\nwait 2 s\npress Pause\nwait 1 s\nscreenshot docs/screenshots/MinigameMenu.png\n' > "$data/gears_menu.txt"
"$build/fennow" --headless --scene GearsMinigame --data-dir "$data/gears" --script "$data/gears_menu.txt" --log "$data/gears.log"
ls docs/screenshots
