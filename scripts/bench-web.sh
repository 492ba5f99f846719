#!/usr/bin/env bash
# The web edition's figures, measured side by side in one run and printed as a Markdown table:
# DrawLine per pixel and a Setting with 80 steps natively, in WebAssembly under Node and in
# headless Chromium; what carrying faults through JavaScript costs against native WebAssembly
# exceptions; the first picture from the start of navigation, at full speed and with the
# processor slowed four times, against the page with its WebAssembly embedded as text, the
# carried first picture against the page's markup alone, and the first answered click;
# main-thread busy time during a run at "max", and the page's size compressed with gzip.
# BENCH_LOADS sets the number of page loads of each kind (default 15).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native=$root/build-bench
wasm=$root/build-wasm
# The same harness with native WebAssembly exceptions, the peer of the way the page carries them.
wasm_native_eh=$root/build-wasm-native-eh
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT

bash "$root/scripts/install-deps.sh" >&2
bash "$root/scripts/npm-deps.sh" >&2
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$native" --target web_bench -j "$(nproc)" >&2
BUILD_TARGETS="web_bench hyperboloid_site" bash "$root/scripts/build-web.sh" "$wasm" >&2
EMCMAKE_EXTRA=-DHYPERBOLOID_WASM_EXCEPTIONS=native BUILD_TARGETS=web_bench \
    bash "$root/scripts/build-web.sh" "$wasm_native_eh" >&2

# Alternating, so that a change in the machine's load falls on every build alike; the fastest
# of the rounds counts.
for _ in 1 2 3; do
    "$native/bench/web/web_bench" | sed 's/^/native_/' >>"$figures"
    node "$wasm/bench/web/web_bench.js" | sed 's/^/node_/' >>"$figures"
    node "$wasm_native_eh/bench/web/web_bench.js" | sed 's/^/nodewasmeh_/' >>"$figures"
done
node "$root/bench/web/browser_figures.js" "$wasm" "${BENCH_LOADS:-15}" >>"$figures"
cat "$figures" >&2

awk '
!($1 in value) || $2 + 0 < value[$1] + 0 { value[$1] = $2 }
function row(what, figure, peer, peerFigure, ratio, goal) {
    printf "| %s | %s | %s | %s | %s | %s |\n", what, figure, peer, peerFigure, ratio, goal
}
function verdict(ok) { return ok ? "met" : "**missed**" }
END {
    print "| Measures | Figure | Peer | Peer figure | Ratio | Goal |"
    print "|---|---|---|---|---|---|"
    n = value["native_drawline_fan_per_pixel"]
    for (i = 1; i <= 2; ++i) {
        where = i == 1 ? "node" : "chromium"
        f = value[where "_drawline_fan_per_pixel"]
        row("DrawLine, fan of 500-pixel lines, per pixel, WebAssembly in " where, f " ns",
            "native build", n " ns", sprintf("%.2fx", f / n), "<= 2x: " verdict(f / n <= 2))
    }
    n = value["native_setting_and_80_steps"]
    for (i = 1; i <= 2; ++i) {
        where = i == 1 ? "node" : "chromium"
        f = value[where "_setting_and_80_steps"]
        row("Setting and 80 steps without waits, WebAssembly in " where, f " us",
            "native build", n " us", sprintf("%.2fx", f / n), "<= 2x: " verdict(f / n <= 2))
    }
    for (r = 1; r <= 32; r += 31) {
        n = value["native_redraw_" r "_runs"]
        for (i = 1; i <= 2; ++i) {
            where = i == 1 ? "node" : "chromium"
            f = value[where "_redraw_" r "_runs"]
            row("Turn or zoom: the picture drawn again after " r " run(s) of 80 segments, WebAssembly in " where,
                f " us", "native build", n " us", sprintf("%.2fx", f / n),
                "< 16 ms: " verdict(f < 16000))
        }
    }
    split("setting_and_80_steps drawline_fan_per_pixel setting_with_fault", kinds, " ")
    split("Setting and 80 steps without waits|DrawLine, fan, per pixel|A Setting that faults, caught", names, "|")
    split("us ns us", units, " ")
    for (i = 1; i <= 3; ++i) {
        f = value["node_" kinds[i]]
        p = value["nodewasmeh_" kinds[i]]
        row(names[i] ", WebAssembly in node, faults carried through JavaScript", f " " units[i],
            "the same with native WebAssembly exceptions", p " " units[i],
            sprintf("%.2fx", f / p), "-")
    }
    for (i = 1; i <= 2; ++i) {
        rate = i == 1 ? 1 : 4
        f = value["first_picture_streamed_cpu" rate]
        p = value["first_picture_embedded_cpu" rate]
        goal = rate == 4 ? "< 250 ms: " verdict(f < 250) : "-"
        row("First picture from the start of navigation (localhost, no cache), processor slowed " rate "x",
            f " ms", "the WebAssembly embedded in the script as text", p " ms",
            sprintf("%.2fx", f / p), goal)
        f = value["carried_picture_streamed_cpu" rate]
        p = value["first_picture_markup_cpu" rate]
        goal = rate == 4 ? "<= 1.15x: " verdict(f <= 1.15 * p) : "-"
        row("The carried first picture (first.png) on the screen, processor slowed " rate "x",
            f " ms", "floor: the page's markup and style, no program", p " ms",
            sprintf("%.2fx", f / p), goal)
        f = value["first_answer_streamed_cpu" rate]
        goal = rate == 4 ? "< 400 ms: " verdict(f < 400) : "-"
        row("A click on Setting at the first frames, answered, processor slowed " rate "x",
            f " ms", "the program's own first picture", value["first_picture_streamed_cpu" rate] " ms",
            "-", goal)
    }
    f = value["page_bytes_gzip"]
    row("The page as loaded over http(s), every file compressed with gzip -9",
        sprintf("%.1f KB", f / 1000), "uncompressed", sprintf("%.1f KB", value["page_bytes"] / 1000),
        sprintf("%.2fx", f / value["page_bytes"]), "< 150 KB: " verdict(f < 150000))
    f = value["busy_share_run_max"]
    row("Main-thread busy time during a run at \"max\", share of wall time", f " %",
        "the page idle, its timer ticking at 20 ms", value["busy_share_idle"] " %",
        sprintf("%.2fx", f / value["busy_share_idle"]), "< 5%: " verdict(f < 5))
    p = value["busy_share_canvas_peer"]
    row("Main-thread busy time during a run at \"max\", share of wall time", f " %",
        "a bare canvas page putting one small rectangle every 20 ms", p " %",
        sprintf("%.2fx", f / p), "-")
}' "$figures"
echo
echo "Timings: the fastest of 3 alternating rounds of 5 repetitions (Chromium: one round of 5); medians of ${BENCH_LOADS:-15} alternating loads of each page and 5 runs in Chromium; $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
