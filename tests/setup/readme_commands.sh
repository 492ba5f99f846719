#!/usr/bin/env bash
# The README's set-up commands, run as a new user runs them, one after another:
#   start    bash scripts/start.sh: the program starts and shows its two windows (private Xvfb)
#   zip      bash scripts/web-zip.sh: the zip it names is written and holds the site
#   web      bash scripts/web.sh: the page, the program and the service worker are served as built,
#            and the server stops when it is told to
# Usage: readme_commands.sh [--here] PROJECT LOG_FOLDER [start|zip|web ...]  (all three by default)
# By default in one clean clone of PROJECT's last commit, nothing built before the first (changes
# not yet committed are not what this tries): after start, zip's native tools share the libraries
# that start compiled, as they do for a user, and web serves the site that zip built. With --here
# in PROJECT itself, after the test command has built it: on a clean clone, as CI runs the test
# command, that is a new user's tree, where the builds from nothing are the test command's own and
# the commands show that they find what they build and do what they say.
set -euo pipefail
here=
if [[ ${1:-} == --here ]]; then
    here=1
    shift
fi
project=$(cd "$1" && pwd)
logs=$2
shift 2
commands=("$@")
((${#commands[@]})) || commands=(start zip web)
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)
source "$project/tests/e2e/helpers.sh"

current=
fail() {
    echo "FAIL: $current: $*" >&2
    [[ -f $logs/$current.log ]] && { echo "--- last lines of $logs/$current.log" >&2; tail -n 40 "$logs/$current.log" >&2; }
    exit 1
}

# The command under test runs in a process group of its own, so that everything it started goes
# when the case ends, however it ends.
command_pid=
stop_command() {
    [[ -n $command_pid ]] || return 0
    kill -- "-$command_pid" 2>/dev/null || true
    wait "$command_pid" 2>/dev/null || true
    command_pid=
}
trap 'stop_command; StopTestProcesses' EXIT

# The clean clone of the project's commit that the commands run in, made before the first.
clone=
clone() {
    [[ -z $clone ]] || return 0
    if [[ -n $here ]]; then
        clone=$project
        return 0
    fi
    clone=$tmp/clone
    git clone -q "$project" "$clone" || fail "git clone failed"
}

# in_background COMMAND...: runs a README command from the clone in its own process group.
in_background() {
    (cd "$clone" && exec setsid "$@") >"$logs/$current.log" 2>&1 </dev/null &
    command_pid=$!
}
command_running() { kill -0 "$command_pid" 2>/dev/null; }

# until_ready WHAT COMMAND...: waits while the README command builds, until COMMAND succeeds;
# fails at once when the README command ends first. A build from nothing takes minutes, so the
# bound is generous; nothing else here waits for long.
until_ready() {
    local what=$1
    shift
    local end=$((SECONDS + 1800))
    until "$@" >/dev/null 2>&1; do
        command_running || { wait "$command_pid" && status=0 || status=$?; command_pid=; fail "ended (exit $status) before $what"; }
        ((SECONDS < end)) || fail "no $what after 30 minutes"
        sleep 0.2
    done
}

try_start() {
    current=start
    clone
    StartXvfb || fail "Xvfb did not start"
    in_background bash scripts/start.sh
    until_ready "the view window" visible_window '^Rotational Hyperboloid$'
    within 30 visible_window '^Control panel$' || fail "the control panel did not appear"
    command_running || fail "the program ended by itself"
    stop_command
    echo "start: the program shows its two windows"
}

# site_matches URL FILE: what the server sends for URL is FILE, byte for byte.
site_matches() {
    python3 - "$1" "$2" <<'EOF'
import sys, urllib.request
url, path = sys.argv[1:]
with urllib.request.urlopen(url, timeout=10) as reply, open(path, 'rb') as file:
    sys.exit(0 if reply.read() == file.read() else f'{url} is not {path}')
EOF
}
answers() { python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=5)' "$1"; }
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

try_web() {
    current=web
    clone
    local port
    port=$(free_port)
    in_background env PORT="$port" bash scripts/web.sh
    local url=http://127.0.0.1:$port
    until_ready "a page on $url" answers "$url/"
    local site=$clone/build-wasm/site file
    for file in index.html hyperboloid.js hyperboloid.wasm sw.js; do
        site_matches "$url/$file" "$site/$file" || fail "$file is not served as built"
    done
    stop_command
    ! answers "$url/" 2>/dev/null || fail "the server still answers after it was stopped"
    echo "web: the page, its program and its service worker served on a free port; the server stopped"
}

try_zip() {
    current=zip
    clone
    (cd "$clone" && bash scripts/web-zip.sh) >"$logs/zip.log" 2>&1 || fail "exit $?"
    local zip
    zip=$(tail -n 1 "$logs/zip.log")
    [[ -f $zip ]] || fail "the zip it names, '$zip', is not there"
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$clone/build-wasm/CMakeCache.txt")
    [[ $zip == "$clone/build-wasm/hyperboloid-web-$version.zip" ]] || fail "it names '$zip'"
    mkdir "$tmp/unpacked"
    (cd "$tmp/unpacked" && cmake -E tar xf "$zip")
    diff -r "$clone/build-wasm/site" "$tmp/unpacked/hyperboloid-web-$version" >&2 ||
        fail "the zip does not hold the site"
    echo "zip: $(basename "$zip") holds the site"
}

for command in "${commands[@]}"; do
    SECONDS=0
    "try_$command"
    echo "  ($command took ${SECONDS} s)"
done
[[ -n $here ]] || rm -rf "${tmp:?}/clone"
