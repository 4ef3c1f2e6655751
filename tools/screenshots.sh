#!/usr/bin/env bash
# Regenerates docs/screenshots/ by playing scripts headless: the chapter by touch (every scene of
# the first chapter and each way it shows a conversation: the intro, both houses, the forest, a
# description, a speech bubble, the letter, the book icon, the town map, the tea page, the gears
# before and after, the map), then the way in by touch (the main menu and every prompt). Run from
# anywhere after a ci build:
#   tools/screenshots.sh [build/ci]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/ci}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/screenshots"
cd "$root"
"$build/fennow" --headless --scene Splash --data-dir "$data/chapter" --script tests/e2e/chapter1_touch.txt --log "$data/chapter.log"
sed 's|OUT/|docs/screenshots/|' tests/e2e/scripts/touch_front_door.txt > "$data/front_door.txt"
"$build/fennow" --headless --data-dir "$data/front" --script "$data/front_door.txt" --log "$data/front.log"
ls docs/screenshots
