#!/usr/bin/env bash
# The window screenshots of docs/equipment/ and docs/screens/, picture by picture from the run
# scripts of tests/app/window/ (the win screen, reward track and shop; the lobby, play, lose,
# settings, chest room, wheel and gift box), each on a fresh data folder. Run from the
# repository root with a display (e.g. DISPLAY=:85 after `Xvfb :85 -screen 0 1280x1024x24 &`)
# and a Release build: docs/make-window-shots.sh [build/rel/app/stretchy]
set -euo pipefail
exe=${1:-build/rel/app/stretchy}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p docs/screens docs/equipment
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

run() {  # run <script> [options...]
  local name=$1
  shift
  rm -rf "$data/$name"
  mkdir -p "$data/$name"
  [ -n "${seed:-}" ] && sqlite3 "$data/$name/prefs.sqlite" "$seed"
  # Every rewarded video fills, so a run never meets "No Video!" where its taps expect an ad.
  "$exe" --data-dir "$data/$name" --script "tests/app/window/$name.json" --platform ads.rewarded.fillRate=1 "$@" >"$data/$name.log" 2>&1 ||
    { echo "$name failed:"; tail -20 "$data/$name.log"; return 1; }
  echo "$name: done"
}

prefs="CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
run win-multiply --cheat
run reward-track --cheat
seed="$prefs INSERT INTO prefs VALUES('GOLD', 0, 300);" run shop --cheat
run lobby-level-and-timed-play --cheat
run lose-skip-by-video --cheat
run settings-music-off
run chest-room
run lucky-wheel
# The gift box's clock is ten minutes: start the run with 582 s of it gone.
gift=$(date -d '-582 seconds' '+%Y-%m-%d %H:%M:%S')
seed="$prefs INSERT INTO prefs VALUES('TimeLoginOpenGift', 2, '$gift');" run gift-box
