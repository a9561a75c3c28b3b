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

jobs_count() { nproc 2>/dev/null || echo 2; }

# build_tree DIR [cmake options...] configures and builds one build tree.
build_tree() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$ROOT/$dir" "$@" >/dev/null
  cmake --build "$ROOT/$dir" -j "$(jobs_count)"
}
