#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build's tests, the
# WebAssembly build's (the core under Node, native against WebAssembly, the page in Chromium,
# Firefox and WebKit, the site's zip), a few seconds of each fuzz target, the native suite under
# AddressSanitizer and UndefinedBehaviorSanitizer (the widget tests only there), and the README's
# start, zip and web commands.
#
# The stages run side by side: the fuzz and sanitizer stages from the start, beside the release
# build; the web build and its tests as soon as the native tools it runs are built in build/ (the
# first stage, `tools`), beside the rest of the release build, and the release tests once that is
# done; the README's commands in this very tree once both builds are done. Builds keep the
# processor busy while another stage's tests wait for their events.
# Each stage writes its own log in build-logs/; a line says how each ended, and a failed stage's
# log ends the output.
#
# Every build here is built with warnings as errors, so that a new warning in any of them fails
# the test command.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
logs=$root/build-logs
export HYPERBOLOID_WERROR=ON
# The widget tests run under the sanitizers (the sanitize stage), not again in the release build:
# the release build's tests are the core's and the scene's, the real program's end to end, and its
# files and package.
export HYPERBOLOID_WIDGET_TESTS=OFF
# Twice as many tests at once as there are processors: most of them spend their time waiting for
# timers, windows and pages, and a processor left idle meanwhile is time lost.
export HYPERBOLOID_TEST_JOBS=$(($(nproc) * 2))
export HYPERBOLOID_BROWSER_NICE=5
SECONDS=0

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/npm-deps.sh"
rm -rf "$logs"
mkdir -p "$logs"

# run_stage NAME COMMAND...: runs COMMAND with its output in NAME's log and notes how it ended,
# how long it took and how much processor time it used (the figure to cut: the stages share two
# cores).
run_stage() {
    local name=$1 start=$SECONDS status=0 TIMEFORMAT='%U %S' user system
    shift
    { time { "$@" >"$logs/$name.log" 2>&1 </dev/null || status=$?; }; } 2>"$logs/$name.cpu"
    read -r user system <"$logs/$name.cpu"
    echo "$status $((SECONDS - start)) $(awk -v u="$user" -v s="$system" 'BEGIN { printf "%d", u + s }')" \
        >"$logs/$name.status"
    return "$status"
}
report() {
    local name=$1 status seconds processor
    read -r status seconds processor <"$logs/$name.status"
    if [[ $status == 0 ]]; then
        printf '== %-8s passed in %4d s (%4d s of processor time)\n' "$name" "$seconds" "$processor"
    else
        printf '== %-8s FAILED (exit %d) after %d s; log: %s\n' "$name" "$status" "$seconds" \
            "$logs/$name.log"
    fi
}
release_tests() { cd "$root/build" && ctest --output-on-failure -j "$HYPERBOLOID_TEST_JOBS" --no-tests=error; }

stages=(tools build release wasm fuzz sanitize setup)
declare -A pid
# The stages that build from nothing start at once, beside the release build. The fuzz stage
# yields the processor to the others; the sanitizer stage does not, and the browser suites yield
# to it and to the other builds: otherwise the sanitizer build ended last, and its tests, which
# mostly wait for timers and windows, then ran alone at the end instead of beside the browsers,
# which use whatever processor time the builds leave.
run_stage fuzz nice -n 10 bash "$root/scripts/fuzz.sh" 5 &
pid[fuzz]=$!
run_stage sanitize bash "$root/scripts/sanitize.sh" &
pid[sanitize]=$!
# The native tools the web build runs (the icon maker, the page's panel, the catalogues, the
# page's first picture, and the replay tool its tests compare with) first; then the web build
# and its tests beside the rest of the release build, which leaves those tools as they are, and
# the release tests after it.
{
    tools="hyperboloid_iconmaker hyperboloid_panelpage hyperboloid_catalogues hyperboloid_firstpicture"
    BUILD_TARGETS="$tools replay" run_stage tools bash "$root/scripts/build.sh" || exit 1
    HYPERBOLOID_NATIVE_BUILT=1 run_stage wasm bash "$root/scripts/wasm.sh" &
    wasm=$!
    { run_stage build bash "$root/scripts/build.sh" && run_stage release release_tests; } &
    release=$!
    built=0
    wait "$release" || built=1
    wait "$wasm" || built=1
    ((built == 0)) || exit 1
    # The README's start, zip and web commands in this tree, once its builds are done: CI runs
    # the test command on a clean clone, so that the builds above are a new user's from nothing.
    run_stage setup env -u HYPERBOLOID_WIDGET_TESTS bash "$root/tests/setup/readme_commands.sh" \
        --here "$root" "$logs/setup"
} &
pid[build]=$!

for name in fuzz sanitize build; do wait "${pid[$name]}" || true; done
# A stage that never ran (after a failed build) has no status and counts as failed.
failed=()
for name in "${stages[@]}"; do
    status=1
    [[ -f $logs/$name.status ]] && read -r status _ <"$logs/$name.status"
    [[ $status == 0 ]] || failed+=("$name")
done
# In the order they ended.
for name in $(for name in "${stages[@]}"; do
    [[ -f $logs/$name.status ]] && echo "$(stat -c %Y "$logs/$name.status") $name"
done | sort -n | cut -d' ' -f2); do
    report "$name"
done

for name in "${failed[@]}"; do
    [[ -f $logs/$name.log ]] || continue
    echo
    echo "---- the end of the $name stage's log ($logs/$name.log)"
    tail -n 80 "$logs/$name.log"
done

# Every ctest run's count (the web stage has two: the browser suites, and the rest), and the
# stages that are no ctest run counted as one test each.
passed=0 failing=0
for name in release wasm sanitize; do
    lines=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/$name.log" 2>/dev/null ||
        true)
    [[ -n $lines ]] || { ((failing += 1)); continue; }
    while read -r line; do
        echo "$name: $line"
        read -r bad total < <(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/' <<<"$line")
        ((passed += total - bad, failing += bad)) || true
    done <<<"$lines"
done
for name in fuzz setup; do
    if [[ " ${failed[*]} " == *" $name "* ]]; then ((failing += 1)); else ((passed += 1)); fi
done
echo "The whole test command took $((SECONDS / 60)) min $((SECONDS % 60)) s."
echo "tests: $passed passed, $failing failed"
((${#failed[@]} == 0))
