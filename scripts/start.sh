#!/usr/bin/env bash
# Installs what is missing, builds the program (and nothing else it need not), and starts it; the
# arguments go to the program (for example --view LINK).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh"
BUILD_TARGETS=hyperboloid bash "$root/scripts/build.sh"
exec "$root/build/desktop/hyperboloid" "$@"
