#!/usr/bin/env bash
# Regenerates docs/screenshots/ (every scene of the first chapter and each way it shows a
# conversation: the intro, both houses, the forest, a description, a speech bubble, the letter,
# the book icon, the town map, the tea page, the gears before and after, the map and the pause
# prompt) by playing the chapter's touch script headless. Run from anywhere after a ci build:
#   tools/screenshots.sh [build/ci]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/ci}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/screenshots"
cd "$root"
"$build/fennow" --headless --scene Splash --data-dir "$data/chapter" --script tests/e2e/chapter1_touch.txt --log "$data/chapter.log"
ls docs/screenshots
