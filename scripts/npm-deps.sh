#!/usr/bin/env bash
# Installs the browser tests' npm packages, exactly as tests/browser/package-lock.json locks them
# (npm ci, checked against the lock's hashes, no install scripts run, no browser downloaded),
# whenever the lock is newer than the last install. Debian's npm package is installed only where
# there is no npm command: a Node.js from elsewhere brings its own, which Debian's conflicts with.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=$root/tests/browser
command -v npm >/dev/null || bash "$root/scripts/install-deps.sh" npm
installed=$folder/node_modules/.package-lock.json
if [[ ! -f $installed || $folder/package-lock.json -nt $installed ]]; then
    (cd "$folder" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
fi
