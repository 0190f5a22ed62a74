#!/usr/bin/env bash
# Fails on an include in src/ that could slip past the include roots of the
# folders: a quoted include must name FOLDER/FILE of a folder of src/ (no
# "..", no absolute or bare name); outside platform/terminal and platform/page
# only headers of the standard library are included (no terminal, sound,
# speech or browser library), and neither machine includes the other's.
#
#   include_forms.sh SOURCE-ROOT
set -euo pipefail
cd "$1/src"

folders=$(find . -mindepth 1 -maxdepth 2 -type d -printf '%P\n' | paste -sd '|')
status=0
report() {
  [ -z "$2" ] && return 0
  echo "FAIL: $1:"
  echo "$2"
  status=1
}
report "quoted includes that do not name FOLDER/FILE" \
  "$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . |
     grep -vE "#[[:space:]]*include[[:space:]]*\"($folders)/[A-Za-z0-9_]+\.h\"" || true)"
report "library or system headers outside the two machines" \
  "$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' . | grep -vE '^\./platform/(terminal|page)/' |
     grep -vE '#[[:space:]]*include[[:space:]]*<[a-z_]+>' || true)"
report "the browser's headers in the terminal's machine" \
  "$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<emscripten' platform/terminal || true)"
report "the terminal's libraries in the browser's machine" \
  "$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(ncurses|curses|term\.h|SDL|libspeechd|termios|poll\.h|sys/)' platform/page || true)"
[ $status -ne 0 ] || echo "every include names its folder; each machine's headers stay in its own folder"
exit $status
