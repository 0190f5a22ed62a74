# Shared set-up of scripts/play and scripts/test: installs the Debian
# packages that are missing, then configures and builds. Sourced, not run.

quarnvol_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the game needs: package name -> a file that
# shows it is installed.
quarnvol_packages=(
  "cmake:/usr/bin/cmake"
  "make:/usr/bin/make"
  "g++:/usr/bin/g++"
  "pkg-config:/usr/bin/pkg-config"
  "libncurses-dev:/usr/include/ncursesw/ncurses.h"
  "libsdl2-dev:/usr/include/SDL2/SDL.h"
  "libspeechd-dev:/usr/include/speech-dispatcher/libspeechd.h"
)

# What the screen-reader tests need: Orca on a headless desktop (X server,
# AT-SPI, speech-dispatcher, real key events) with a VTE terminal and
# Firefox ESR (Chromium comes with the browser tests).
quarnvol_screenreader_packages=(
  "orca:/usr/bin/orca"
  "python3-pyatspi:/usr/lib/python3/dist-packages/pyatspi/__init__.py"
  "python3-speechd:/usr/lib/python3/dist-packages/speechd/__init__.py"
  "at-spi2-core:/usr/libexec/at-spi-bus-launcher"
  "dbus-daemon:/usr/bin/dbus-run-session"
  "xvfb:/usr/bin/Xvfb"
  "xdotool:/usr/bin/xdotool"
  "xfce4-terminal:/usr/bin/xfce4-terminal"
  "firefox-esr:/usr/bin/firefox-esr"
)

# quarnvol_install PACKAGE:FILE... installs the packages whose file is missing.
quarnvol_install() {
  local entry missing=()
  for entry in "$@"; do
    [ -e "${entry#*:}" ] || missing+=("${entry%%:*}")
  done
  [ ${#missing[@]} -eq 0 ] || quarnvol_apt_install "${missing[@]}"
}

# quarnvol_apt_install PACKAGE... installs them with apt-get, as root or
# through sudo (which may ask for the password at a terminal), or says how
# when it can do neither.
quarnvol_apt_install() {
  echo "Installing $* ..." >&2
  local apt=(apt-get -y -q -o Dpkg::Use-Pty=0 install --no-install-recommends "$@")
  if [ "$(id -u)" -eq 0 ]; then
    (apt-get -q update >/dev/null && DEBIAN_FRONTEND=noninteractive "${apt[@]}") >/dev/null
  elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    (sudo apt-get -q update >/dev/null && sudo DEBIAN_FRONTEND=noninteractive "${apt[@]}") >/dev/null
  else
    echo "Quarnvol needs these Debian packages: $*" >&2
    echo "Install them with:  sudo apt-get install $*" >&2
    return 1
  fi
}

# quarnvol_option_changed DIR -DNAME=VALUE: whether the build tree in DIR
# has another value for NAME, or none.
quarnvol_option_changed() {
  local setting=${2#-D} name value
  name=${setting%%=*}
  name=${name%%:*}
  value=${setting#*=}
  ! grep -qxF -- "$value" < <(sed -n "s/^$name:[A-Z]*=//p" "$1/CMakeCache.txt")
}

# quarnvol_configure DIR [-DNAME=VALUE...] sets up the build tree in DIR,
# or passes the options to the tree there when one of them has changed.
quarnvol_configure() {
  local dir=$1 option
  shift
  if [ -f "$dir/CMakeCache.txt" ]; then
    for option in "$@"; do
      if quarnvol_option_changed "$dir" "$option"; then
        cmake -S "$quarnvol_root" -B "$dir" "$@" >/dev/null
        return
      fi
    done
  else
    cmake -S "$quarnvol_root" -B "$dir" "$@" >/dev/null
  fi
}

# quarnvol_compile DIR [TARGET...] builds the targets given, or all.
quarnvol_compile() {
  local dir=$1 targets=() status=0
  shift
  [ $# -eq 0 ] || targets=(--target "$@")
  # the build's own status, also when the filter below has nothing to show
  cmake --build "$dir" "${targets[@]}" -j"$(nproc)" -- --no-print-directory >"$dir/build.log" 2>&1 || status=$?
  grep -vE '^\[ *[0-9]+%\]|^Consolidate|^Built target' "$dir/build.log" || true
  return $status
}

# quarnvol_build DIR [-DNAME=VALUE...] configures and builds everything.
quarnvol_build() {
  quarnvol_configure "$@" && quarnvol_compile "$1"
}
