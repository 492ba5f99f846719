#!/usr/bin/env bash
# Installs what is missing, builds the web edition and serves it on http://localhost:8080 (only
# to this machine). The folder build-wasm/site/ also opens straight from the disk: index.html.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
port=${PORT:-8080}
bash "$root/scripts/install-deps.sh"
BUILD_TARGETS=hyperboloid_site bash "$root/scripts/build-web.sh"
echo "Serving the web edition on http://localhost:$port/ (Ctrl+C ends it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-wasm/site"
