#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release), runs them and prints every figure with its
# peer's figure, the ratio and the goal, as a Markdown table. Extra arguments go to core_bench
# (for example --benchmark_filter=DrawLine). BENCH_REPETITIONS sets the repetitions (default 5);
# the fastest repetition of each core benchmark is reported, since other work on the machine only
# ever adds time. The desktop program's figures come from whole runs of the program's own code:
# the animation on Qt's offscreen platform (BENCH_ANIMATION_RUNS runs of each variant, default 5)
# and start-up on a private Xvfb (BENCH_STARTUP_RUNS launches of each program, default 15: the
# program, the program in German, a minimal window and a minimal window with one line of text);
# of those the median is reported.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
repetitions=${BENCH_REPETITIONS:-5}
animation_runs=${BENCH_ANIMATION_RUNS:-5}
startup_runs=${BENCH_STARTUP_RUNS:-15}

# Only the table goes to standard output; building and the benchmarks' own log go to stderr.
bash "$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$build" --target core_bench animation_bench minimal_window first_frame hyperboloid \
    -j "$(nproc)" >&2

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
    /"per_px":|"per_step":|"per_redraw":/ { value = strip($0) + 0 }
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
        split("1 32", runs, " ")
        split("after one run (81 segments)|after 32 nested runs (2561 segments)", looks, "|")
        for (i = 1; i <= 2; ++i) {
            k = "Look/redraw/" runs[i]
            p = "Look/setting_and_runs/" runs[i]
            if (!(k in fig) || !(p in fig)) continue
            row("Turn or zoom: the picture drawn again " looks[i], sprintf("%.1f us", fig[k] * 1e6),
                "Setting and the same runs drawn afresh", sprintf("%.1f us", fig[p] * 1e6),
                sprintf("%.2fx", fig[k] / fig[p]), "< 16 ms: " verdict(fig[k] < 0.016))
        }
        printf "Core: fastest of the repetitions, wall-clock time; %s cores, load average %s at " \
            "the start.\n", cpus, load >> notes
    }' notes="$notes" "$json"
}

# --- The desktop program -----------------------------------------------------------------------
# The processor time of a running animation against the same run with a spinning wait, the
# spacing of its steps, and start-up time and peak memory against a minimal Qt Widgets window.
desktop_figures() {
    local animation=$build/bench/animation.txt startup=$build/bench/startup.txt
    QT_QPA_PLATFORM=offscreen "$build/bench/animation_bench" "$animation_runs" >"$animation"

    # A private X server: -displayfd picks a free display, so nothing else on the machine is hit.
    local display_file xvfb
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br 3>"$display_file" 2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
    [[ -s $display_file ]] || { echo "bench.sh: Xvfb did not start" >&2; exit 1; }
    local display=:$(<"$display_file")
    rm -f "$display_file"

    # Alternating launches, so that a change in the machine's load falls on both alike.
    : >"$startup"
    for _ in $(seq "$startup_runs"); do
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/first_frame" program \
            "Rotational Hyperboloid" 500 "$build/desktop/hyperboloid" >>"$startup"
        # Its own catalogue and Qt's loaded too.
        DISPLAY=$display QT_QPA_PLATFORM=xcb LANGUAGE=de "$build/bench/first_frame" german \
            "Rotationshyperboloid" 500 "$build/desktop/hyperboloid" >>"$startup"
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/first_frame" minimal \
            "Minimal window" 500 "$build/bench/minimal_window" >>"$startup"
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/first_frame" text \
            "Minimal window" 500 "$build/bench/minimal_window" --text >>"$startup"
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    trap - EXIT

    cat "$animation" "$startup" >&2
    awk '
    function value(key,   k) {
        for (k = 3; k <= NF; ++k) if (index($k, key "=") == 1) return substr($k, length(key) + 2) + 0
        return -1
    }
    function median(list, n,   i, j, t, a) {
        for (i = 1; i <= n; ++i) a[i] = list[i]
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    function verdict(ok) { return ok ? "met" : "**missed**" }
    function row(what, figure, peer, peerFigure, ratio, goal) {
        printf "| %s | %s | %s | %s | %s | %s |\n", what, figure, peer, peerFigure, ratio, goal
    }
    $1 == "animation" {
        v = $2; k = ++runs[v]
        share[v, k] = value("cpu_s") / value("wall_s"); cpu[v, k] = value("cpu_s")
        wall[v, k] = value("wall_s"); spacing[v, k] = value("median_ms")
        if (value("paints") != 80) badPaints = 1
        if (value("worst_dev_ms") > worst[v]) worst[v] = value("worst_dev_ms")
    }
    $1 == "startup" {
        v = $2; k = ++launches[v]
        frame[v, k] = value("first_frame_ms"); rss[v, k] = value("maxrss_kib")
        startCpu[v, k] = value("cpu_ms")
    }
    function medianOf(table, v, n,   i, list) {
        for (i = 1; i <= n; ++i) list[i] = table[v, i]
        return median(list, n)
    }
    END {
        n = runs["real"]
        if (n > 0 && runs["spinning"] == n) {
            r = medianOf(share, "real", n); p = medianOf(share, "spinning", n)
            row("Animation at track bar 1 (80 steps), CPU seconds per wall second",
                sprintf("%.4f (%.1f ms in %.2f s)", r, 1e3 * medianOf(cpu, "real", n), medianOf(wall, "real", n)),
                "same run, spinning wait", sprintf("%.3f", p), sprintf("%.3fx the spinning wait", r / p),
                "< 0.05: " verdict(r < 0.05))
            r = medianOf(spacing, "real", n); p = medianOf(spacing, "spinning", n)
            row("Animation, spacing of the 80 repaints, median", sprintf("%.2f ms", r),
                "same run, spinning wait", sprintf("%.2f ms", p), sprintf("%.3fx", r / p),
                "- (period 20 ms)")
            row("Animation, spacing, worst distance from 20 ms (all runs)",
                sprintf("%.2f ms", worst["real"]), "same run, spinning wait",
                sprintf("%.2f ms", worst["spinning"]), sprintf("%.2fx", worst["real"] / worst["spinning"]), "-")
        }
        n = launches["program"]
        if (n > 0 && launches["minimal"] == n) {
            r = medianOf(frame, "program", n); p = medianOf(frame, "minimal", n)
            row("Start-up: process start to the first painted frame of the view window",
                sprintf("%.1f ms", r), "minimal Qt Widgets window, 500x500", sprintf("%.1f ms", p),
                sprintf("%.2fx", r / p), "<= 1.2x: " verdict(r / p <= 1.2))
            r = medianOf(rss, "program", n) / 1024; p = medianOf(rss, "minimal", n) / 1024
            row("Start-up: peak memory (max RSS)", sprintf("%.1f MiB", r),
                "minimal Qt Widgets window, 500x500", sprintf("%.1f MiB", p),
                sprintf("%+.1f MiB (%.2fx)", r - p, r / p), "<= +8 MiB: " verdict(r - p <= 8))
            r = medianOf(startCpu, "program", n); p = medianOf(startCpu, "minimal", n)
            row("Start-up: CPU time to 0.5 s after the first frame", sprintf("%.1f ms", r),
                "minimal Qt Widgets window, 500x500", sprintf("%.1f ms", p), sprintf("%.2fx", r / p), "-")
        }
        if (n > 0 && launches["german"] == n) {
            r = medianOf(frame, "german", n); p = medianOf(frame, "program", n)
            row("Start-up in German (its catalogue and Qt'"'"'s loaded): first painted frame",
                sprintf("%.1f ms", r), "the program in English", sprintf("%.1f ms", p),
                sprintf("%.2fx", r / p), "-")
            r = medianOf(rss, "german", n) / 1024; p = medianOf(rss, "program", n) / 1024
            row("Start-up in German: peak memory (max RSS)", sprintf("%.1f MiB", r),
                "the program in English", sprintf("%.1f MiB", p),
                sprintf("%+.1f MiB (%.2fx)", r - p, r / p), "-")
        }
        # The same window with one line of text: the floor for any window that shows text, since
        # the font set-up comes with the first text laid out.
        if (n > 0 && launches["text"] == n) {
            r = medianOf(frame, "program", n); p = medianOf(frame, "text", n)
            row("Start-up: process start to the first painted frame of the view window",
                sprintf("%.1f ms", r), "minimal window with one line of text", sprintf("%.1f ms", p),
                sprintf("%.2fx", r / p), "-")
            r = medianOf(rss, "program", n) / 1024; p = medianOf(rss, "text", n) / 1024
            row("Start-up: peak memory (max RSS)", sprintf("%.1f MiB", r),
                "minimal window with one line of text", sprintf("%.1f MiB", p),
                sprintf("%+.1f MiB (%.2fx)", r - p, r / p), "-")
            r = medianOf(startCpu, "program", n); p = medianOf(startCpu, "text", n)
            row("Start-up: CPU time to 0.5 s after the first frame", sprintf("%.1f ms", r),
                "minimal window with one line of text", sprintf("%.1f ms", p), sprintf("%.2fx", r / p), "-")
        }
        printf "Desktop: medians of %d animation runs of each variant (offscreen platform) and of " \
            "%d alternating launches of each program (Xvfb).\n", runs["real"], launches["program"] >> notes
        if (badPaints) print "Warning: a run did not repaint exactly 80 times." >> notes
    }' notes="$notes" "$animation" "$startup"
}

notes=$(mktemp)
echo
echo "| Measures | Figure | Peer | Peer figure | Ratio | Goal |"
echo "|---|---|---|---|---|---|"
core_figures
desktop_figures
echo
cat "$notes"
rm -f "$notes"
