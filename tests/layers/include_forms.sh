#!/usr/bin/env bash
# Fails on an include in src/ that could slip past the include roots of the
# folders: a quoted include must name FOLDER/FILE of a folder of src/ (no
# "..", no absolute or bare name), and outside platform/ only headers of the
# standard library are included (no terminal, sound or speech library).
#
#   include_forms.sh SOURCE-ROOT
set -euo pipefail
cd "$1/src"

folders=$(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | paste -sd '|')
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
report "library or system headers outside platform/" \
  "$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' --exclude-dir=platform . |
     grep -vE '#[[:space:]]*include[[:space:]]*<[a-z_]+>' || true)"
[ $status -ne 0 ] || echo "every include names its folder; no library header outside platform/"
exit $status
