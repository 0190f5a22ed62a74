# Shared set-up of scripts/play and scripts/test: installs the Debian
# packages the game needs when they are missing, then configures and builds.
# Sourced, not run.

quarnvol_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# package name -> a file that shows it is installed
quarnvol_packages=(
  "cmake:/usr/bin/cmake"
  "g++:/usr/bin/g++"
  "pkg-config:/usr/bin/pkg-config"
  "libncurses-dev:/usr/include/ncursesw/ncurses.h"
  "libsdl2-dev:/usr/include/SDL2/SDL.h"
  "libspeechd-dev:/usr/include/speech-dispatcher/libspeechd.h"
)

quarnvol_missing_packages() {
  local entry missing=()
  for entry in "$@"; do
    [ -e "${entry#*:}" ] || missing+=("${entry%%:*}")
  done
  printf '%s\n' "${missing[@]}"
}

quarnvol_install() {
  local missing
  mapfile -t missing < <(quarnvol_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] || [ -z "${missing[0]}" ] && return 0
  echo "Installing ${missing[*]} ..."
  local apt=(apt-get -y -q -o Dpkg::Use-Pty=0 install --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -eq 0 ]; then
    (apt-get -q update >/dev/null && DEBIAN_FRONTEND=noninteractive "${apt[@]}") >/dev/null
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    (sudo apt-get -q update >/dev/null && sudo DEBIAN_FRONTEND=noninteractive "${apt[@]}") >/dev/null
  else
    echo "Quarnvol needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}

# quarnvol_build DIR [cmake options...]
quarnvol_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$quarnvol_root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null || return 1
  fi
  cmake --build "$dir" -j"$(nproc)" -- --no-print-directory | grep -vE '^\[ *[0-9]+%\]|^Consolidate|^Built target' || true
  [ "${PIPESTATUS[0]}" -eq 0 ]
}
