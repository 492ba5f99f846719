#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release), runs them and prints every figure with its
# peer's figure, the ratio and the goal, as a Markdown table. Extra arguments go to core_bench
# (for example --benchmark_filter=DrawLine). BENCH_REPETITIONS sets the repetitions (default 5);
# the fastest repetition of each benchmark is reported, since other work on the machine only
# ever adds time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
repetitions=${BENCH_REPETITIONS:-5}

# Only the table goes to standard output; building and the benchmarks' own log go to stderr.
bash "$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$build" --target core_bench -j "$(nproc)" >&2

# --- The core against its peers -----------------------------------------------------------------
json=$build/bench/core_bench.json
"$build/bench/core_bench" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_out="$json" \
    --benchmark_out_format=json "$@" >&2

# Google Benchmark writes one "key": value pair per line; that is all this parse relies on.
core_figures() {
    awk '
    function strip(s) { gsub(/^[^:]*: *"?|"?,? *$/, "", s); return s }
    /"num_cpus":/ { cpus = strip($0) }
    /"load_avg":/ { load = $0; sub(/^[^[]*\[/, "", load); sub(/\].*$/, "", load); gsub(/,/, " ", load) }
    /^ *\{ *$/ { run = ""; type = ""; aggregate = ""; value = "" }
    /"run_name":/ { run = strip($0); sub(/\/real_time$/, "", run) }
    /"run_type":/ { type = strip($0) }
    /"aggregate_name":/ { aggregate = strip($0) }
    /"per_px":|"per_step":/ { value = strip($0) + 0 }
    /^ *\},? *$/ && run != "" && value != "" {
        if (type == "aggregate" && aggregate == "min") { fig[run] = value; fastest[run] = 1 }
        else if (type == "iteration" && !(run in fastest)) fig[run] = value
        run = ""
    }
    function ns(s) { return sprintf("%.3f ns", s * 1e9) }
    function verdict(ok) { return ok ? "met" : "**missed**" }
    function row(what, figure, peer, peerFigure, ratio, goal) {
        printf "| %s | %s | %s | %s | %s | %s |\n", what, figure, peer, peerFigure, ratio, goal
    }
    END {
        print "| Measures | Figure | Peer | Peer figure | Ratio | Goal |"
        print "|---|---|---|---|---|---|"
        n = split("horizontal vertical diagonal_down diagonal_up steep_down steep_up " \
                  "shallow_down shallow_up fan500", kinds, " ")
        for (i = 1; i <= n; ++i) {
            k = "DrawLine/" kinds[i] "/"
            if (!((k "core") in fig)) continue
            core = fig[k "core"]
            what = "DrawLine " kinds[i] ", per pixel"
            if ((k "qpainter_rgb32") in fig) {
                r = fig[k "qpainter_rgb32"] / core
                row(what, ns(core), "QPainter RGB32", ns(fig[k "qpainter_rgb32"]),
                    sprintf("%.1fx faster", r), ">= 5x: " verdict(r >= 5))
            }
            if ((k "qpainter_bgr888") in fig) {
                r = fig[k "qpainter_bgr888"] / core
                row(what, ns(core), "QPainter BGR888", ns(fig[k "qpainter_bgr888"]),
                    sprintf("%.1fx faster", r), "-")
            }
            if ((k "addresses") in fig) {
                r = core / fig[k "addresses"]
                row(what, ns(core), "address list (limit)", ns(fig[k "addresses"]),
                    sprintf("%.2fx the limit", r), "<= 1.5x: " verdict(r <= 1.5))
            }
        }
        split("white 1.5 red 2", fills, " ")
        for (i = 1; i <= 3; i += 2) {
            k = "FillImage/" fills[i] "/"
            if (!((k "core") in fig) || !((k "memset") in fig)) continue
            r = fig[k "core"] / fig[k "memset"]
            row("FillImage 500x500 " fills[i] ", per pixel", ns(fig[k "core"]),
                "memset of 750,000 bytes", ns(fig[k "memset"]), sprintf("%.2fx memset", r),
                "<= " fills[i + 1] "x: " verdict(r <= fills[i + 1] + 0))
        }
        split("setting_and_run run_only", traces, " ")
        split("Setting and 80 steps, per step|80 steps alone, per step", names, "|")
        for (i = 1; i <= 2; ++i) {
            k = "Trace/" traces[i]
            if (!(k in fig)) continue
            r = 100 * fig[k] / 0.020
            row(names[i], sprintf("%.2f us", fig[k] * 1e6), "period at the fastest pace",
                "20 ms", sprintf("%.4f%%", r), "< 1%: " verdict(r < 1))
        }
        printf "\nFastest of the repetitions, wall-clock time; %s cores, load average %s at the start.\n",
            cpus, load
    }' "$json"
}

# --- The desktop program -----------------------------------------------------------------------
# Two figures come from the running program, not from core_bench: the CPU an animation uses while
# it waits for a tick, and start-up time with memory. They are not measured yet.
desktop_figures() {
    echo
    echo "Desktop program: CPU of an idle animation wait; start-up time and memory: not measured yet."
}

echo
core_figures
desktop_figures
