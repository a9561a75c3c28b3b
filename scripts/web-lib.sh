# Shared by scripts/web, scripts/web-deps and scripts/web-test: Debian's emscripten set up
# with a writable cache of our own, outside the checkout.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

KALAMEH_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/kalameh"

web_jobs() { echo "${KALAMEH_JOBS:-$(jobs_count)}"; }

emscripten_version() { cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null | tr -d '"\n'; }

# use_emscripten points emcc at a config of our own: Debian's freezes the system
# libraries' cache in a read-only folder, so ours copies it with a writable cache.
use_emscripten() {
  local version dir config
  version="$(emscripten_version)"
  dir="$KALAMEH_CACHE/emscripten-$version"
  config="$dir/config"
  mkdir -p "$dir/cache"
  if [ ! -f "$config" ] || [ /usr/share/emscripten/.emscripten -nt "$config" ]; then
    {
      grep -v '^FROZEN_CACHE' /usr/share/emscripten/.emscripten
      echo
      echo "FROZEN_CACHE = False"
      echo "CACHE = '$dir/cache'"
    } > "$config.new"
    mv "$config.new" "$config"
  fi
  export EM_CONFIG="$config"
  # The optimizer's modules are in Debian's folder, which this node does not search.
  export NODE_PATH=/usr/share/nodejs
  export EMCC_CORES="$(web_jobs)"
}

# ensure_web_modules: web/node_modules as web/package-lock.json pins it — the emoji art
# the build draws the pictures from, and playwright-core for the browser test and
# benchmark (which drives the machine's Chromium and downloads no browser). Installed
# again whenever the lock file changes.
ensure_web_modules() {
  local mark="$ROOT/web/node_modules/.kalameh-lock" want
  want="$(sha256sum "$ROOT/web/package-lock.json" | cut -d' ' -f1)"
  [ -f "$mark" ] && [ "$(cat "$mark")" = "$want" ] && return 0
  command -v npm >/dev/null || ensure_packages webtest
  echo "== web: npm packages (web/package-lock.json)"
  (cd "$ROOT/web" && npm ci --no-audit --no-fund >/dev/null)
  echo "$want" > "$mark"
}
