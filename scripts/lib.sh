# Shared by scripts/play and scripts/test: installs the packages of the groups asked for.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# packages_of GROUP... prints the packages listed for those groups.
packages_of() {
  local groups=" $* "
  awk -v groups="$groups" '!/^#/ && NF >= 2 && index(groups, " " $1 " ") { print $2 }' \
    "$ROOT/scripts/packages.list"
}

# ensure_packages GROUP... installs what is missing (as root), or names the line to run.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in $(packages_of "$@"); do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# KALAMEH_JOBS limits the build and test jobs of every script; by default, every core.
if [ -n "${KALAMEH_JOBS:-}" ] && ! [[ "$KALAMEH_JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "KALAMEH_JOBS must be a whole number of jobs (1 or more), not \"$KALAMEH_JOBS\"" >&2
  exit 2
fi
jobs_count() { echo "${KALAMEH_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# The normal tree, build/normal, as scripts/play and scripts/web configure it: the game
# alone. scripts/test adds TESTS_OPTION; the option stays in the tree's cache, so a later
# scripts/play neither needs the test packages nor drops the tests already configured.
NORMAL_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALAMEH_WERROR=ON)
TESTS_OPTION=-DKALAMEH_TESTS=ON

# The sanitizer tree: clang with libstdc++, ASan + UBSan, warnings as errors, the tests and
# the fuzz targets (scripts/test and scripts/fuzz build it alike).
SANITIZE_DIR=build/sanitize
SANITIZE_OPTIONS=(-DCMAKE_BUILD_TYPE=Debug -DKALAMEH_SANITIZE=ON -DKALAMEH_WERROR=ON -DCMAKE_CXX_COMPILER=clang++
                  "$TESTS_OPTION")

# build_tree DIR [cmake options...] configures and builds one build tree.
# BUILD_TARGETS (words), when set, builds only those targets.
build_tree() {
  local dir="$1"; shift
  forget_other_compiler "$dir" "$@"
  cmake -S "$ROOT" -B "$ROOT/$dir" "$@" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$ROOT/$dir" -j "$(jobs_count)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

# forget_other_compiler DIR [cmake options...]: a tree configured with another compiler
# than the options name (the sanitizer tree was GCC's once) is configured afresh.
forget_other_compiler() {
  local dir="$1"; shift
  local cache="$ROOT/$dir/CMakeCache.txt" opt wanted=""
  for opt in "$@"; do
    case "$opt" in -DCMAKE_CXX_COMPILER=*) wanted="$(command -v "${opt#*=}" || true)" ;; esac
  done
  [ -n "$wanted" ] && [ -f "$cache" ] || return 0
  if ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$wanted" "$cache"; then
    rm -rf "$cache" "$ROOT/$dir/CMakeFiles"
  fi
}
