#!/usr/bin/env bash
# Brings lang/krx_*.ts up to date with the program's texts (lupdate, from
# Debian's qt6-l10n-tools); translate what is new with Qt Linguist or by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
for ts in lang/krx_*.ts; do
  /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete src -ts "$ts"
done
