#!/usr/bin/env bash
# Takes the README's screenshots through the headless runner, into docs/screenshots/:
# every scene, the win panel, the mission panel, the reward calendar and the promotion.
# Usage: tools/screenshots/take.sh [path/to/kalameh]   (default: build/normal/kalameh,
# which scripts/play builds)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BIN="${1:-$ROOT/build/normal/kalameh}"
if [ ! -x "$BIN" ]; then
  echo "take.sh: no game binary at $BIN (build it with scripts/play, or name it)" >&2
  exit 1
fi
BIN="$(realpath "$BIN")"
OUT="$ROOT/docs/screenshots"
mkdir -p "$OUT"
cd "$OUT"

# A player on the first day with 100 coins. The waits let each entrance, pop-up and
# slide come to rest before the picture is taken.
"$BIN" --headless --seed 7 --clock "2026-12-22 12:00:00" <<'SCRIPT'
pref myEmtiyaz int 100
wait 1.5
screenshot menu.png
tap Canvas/DailyMission
wait 1
screenshot missions.png
tap Canvas/Missions/Panel/Card/Close
wait 1
http 200 Tue, 22 Dec 2026 08:00:00 GMT
tap Canvas/DailyReward
wait 1
screenshot calendar.png
tap Canvas/Calendar/Panel/Card/Close
wait 1
tap Canvas/Word
wait 1.5
screenshot level.png
tap Canvas/Pages/Page 1/Level 1
wait 3
screenshot game.png
tap Canvas/Back
wait 1.5
tap Canvas/Combined
wait 1.5
screenshot level2.png
tap Canvas/Pages/Page 1/Level 1
wait 3
screenshot game2.png
tap Canvas/Back
wait 1.5
tap Canvas/Proverb
wait 1.5
screenshot level3.png
tap Canvas/Pages/Page 1/Level 1
wait 3
screenshot game3.png
tap Canvas/Reveal
wait 3.5
screenshot win.png
tap Canvas/WinLayer/WinPanel/Card/Next
wait 3
tap Canvas/Back
wait 1.5
# Too few coins for a hint bring the sibling game's promotion.
pref myEmtiyaz int 5
tap Canvas/Word
wait 1.5
tap Canvas/Pages/Page 1/Level 1
wait 3
tap Canvas/Hint
wait 3
screenshot promotion.png
SCRIPT
# A tall phone (9:19.5): the canvas grows in height, the top bar and the bottom row hug the
# screen's edges, the play area stays centred.
"$BIN" --headless --seed 7 --clock "2026-12-22 12:00:00" --render 1080x2340 <<'SCRIPT'
pref myEmtiyaz int 100
wait 1.5
screenshot tall-menu.png
tap Canvas/Word
wait 1.5
tap Canvas/Pages/Page 1/Level 1
wait 3
screenshot tall-game.png
SCRIPT
ls "$OUT"
