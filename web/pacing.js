// The pacing timer, as the desktop's Timer1: the program's pacing (first tick a second after the
// panel is made, then every slider position x 20 ms), the period read at each tick; an unchanged
// period keeps the rhythm, a changed one restarts it.
'use strict';

HyperboloidPage.pacing = (function () {
    const page = HyperboloidPage;
    let timer = null;
    let interval = 0;
    let due = 0;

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
        if (!call.ended()) schedule();
    }

    function start() {
        interval = page.bridge.call.firstTickMs();
        due = performance.now() + interval;
        schedule();
    }

    function stop() {
        clearTimeout(timer);
        timer = null;
    }

    return {
        start, stop,
        get ticking() {
            return timer !== null;
        },
    };
})();
