// The pacing timer, as the desktop's Timer1: the program's pacing (first tick a second after the
// panel is made, then every slider position x 20 ms), the period read at each tick; an unchanged
// period keeps the rhythm, a changed one restarts it. A test may hold the timer and give the
// ticks itself, each one as the timer's own.
'use strict';

HyperboloidPage.pacing = (function () {
    const page = HyperboloidPage;
    let timer = null;
    let interval = 0;
    let due = 0;
    let held = false;

    function schedule() {
        timer = setTimeout(tick, Math.max(0, due - performance.now()));
    }

    function tick() {
        const call = page.bridge.call;
        const now = performance.now();
        const period = call.tickPeriodMs(page.speedBar.value);
        if (period !== interval) {
            interval = period;
            due = now + interval;
        } else {
            due = Math.max(due + interval, now);
        }
        call.tick();
        page.frames.afterCall();
        if (!call.ended() && !held) schedule();
    }

    function start() {
        interval = page.bridge.call.firstTickMs();
        due = performance.now() + interval;
        if (!held) schedule();
    }

    function stop() {
        clearTimeout(timer);
        timer = null;
    }

    // From now on the page ticks only when tickNow is called: a test of what a run does between
    // its steps then need not wait for them, nor race them.
    function hold() {
        held = true;
        stop();
    }

    function tickNow(count) {
        for (let k = 0; k < count && !page.bridge.call.ended(); ++k) tick();
    }

    return {
        start, stop, hold, tickNow,
        get ticking() {
            return timer !== null;
        },
    };
})();
