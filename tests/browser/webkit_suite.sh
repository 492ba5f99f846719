#!/usr/bin/env bash
# The suite in WebKit (or the part given, 1 or 2: see suite.js), run once more where WebKitGTK's
# web process crashed during it. On a loaded machine it now and then does (MiniBrowser logs
# "WebProcess CRASHED" and WebKitWebDriver drops the session), in cases that pass otherwise; the
# crash and the driver's log are printed. Any other failure, or a crash in the second run too,
# fails the test.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
    : >"$log"
    HYPERBOLOID_WEBKIT_LOG=$log node suite.js webkit "$@" && exit 0
    status=$?
    grep -q "WebProcess CRASHED" "$log" || exit "$status"
    echo "# WebKit's web process crashed during run $attempt of the suite; the driver's log:"
    sed 's/^/#   /' "$log"
done
exit 1
