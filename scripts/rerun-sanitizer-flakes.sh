#!/usr/bin/env bash
# Run in a sanitizer build folder after ctest failed. LeakSanitizer's own
# tracer now and then crashes as it stops a program's threads at exit
# ("LeakSanitizer has encountered a fatal error"): the check itself broke,
# it found nothing. When that is the only trouble of every failed program,
# those programs run once more and their second run decides. Any finding (a
# leak, a memory error, undefined behaviour) or any other failure fails at
# once.
set -euo pipefail
log=Testing/Temporary/LastTest.log
failed=Testing/Temporary/LastTestsFailed.log
[ -s "$failed" ] || exit 1
while IFS=: read -r _ name; do
  # The failed program's own output: from its "Testing:" line to its end time.
  output=$(awk -v t="$name" '$0 ~ "^[0-9]+/[0-9]+ Testing: "t"$" {on=1} on {print} on && $0 ~ "^\""t"\" end time" {exit}' "$log")
  if ! grep -q "LeakSanitizer has encountered a fatal error" <<<"$output" ||
     grep -qE "ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error|^FAIL!" <<<"$output"; then
    echo "$name failed with a finding or a failure of its own: no second run" >&2
    exit 1
  fi
  echo "$name: LeakSanitizer's tracer crashed at exit; running it once more" >&2
done < "$failed"
QT_QPA_PLATFORM=offscreen ctest --rerun-failed --output-on-failure --timeout 900
