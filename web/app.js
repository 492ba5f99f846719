// The page's start: once the program is loaded and the page shows its language, the parts of
// HyperboloidPage are wired to it, the first picture goes on the canvas, and the controls beside
// the picture, each wired by a script of its own, hear `hyperboloid-ready`.
'use strict';

(function () {
    const page = HyperboloidPage;
    const byId = page.byId;
    page.speedBar = new SpeedBar(byId('TrackBar1'));

    let recordAsked = false;

    function wire(module) {
        page.bridge.connect(module);
        if (recordAsked) page.bridge.call.recordActions();
        page.frames.start();
        // Measuring the captions lays the page out: after the picture, not before it.
        page.panel.fitCaptions();
        page.panel.wire();
        page.look.wire();
        // The controls beside the picture get the program and the page's ways of showing what a
        // call did.
        document.dispatchEvent(new CustomEvent('hyperboloid-ready', {
            detail: {
                program: module, canLook: page.look.canLook, sendFields: page.bridge.sendFields,
                afterLook: page.look.afterLook, afterCall: page.frames.listen,
                checkedAxis: page.panel.checkedAxis, statusLine: page.statusLine,
            },
        }));
        page.surface.wire();
        page.link.wire();
        page.pacing.start();
        byId('Loading').hidden = true;
        // The clicks made while the program loaded, now that it answers.
        const early = page.takeEarlyClicks();
        for (const id of early) byId(id).click();
        page.ready();
        // In English, since this is the page without its catalogue.
        if (translation.missing) {
            page.notice('catalogue', 'The page could not load its texts in your language and ' +
                'is shown in English. Reloading the page may bring them.');
        }
        // Where a small screen shows it only once scrolled to, the page still opens unscrolled.
        // A click made meanwhile has put the focus where the user wants it.
        if (early.length === 0) byId('Start_Button').focus({ preventScroll: true });
        page.offline.keep();
    }

    // For tests and measurements: the program's own state, and, from the moment a test asks for
    // it, every action it performs (a user's page keeps no such record).
    window.hyperboloid = {
        state: () => {
            const call = page.bridge.call;
            return call && {
                runs: call.runs(), timerTick: call.timerTick() === 1,
                faultBoxOpen: call.faultBoxOpen() === 1, ended: call.ended() === 1,
                stepsDone: call.stepsDone(), beeps: call.beeps(), repaints: call.repaints(),
                faults: call.faults(), firstPicture: page.frames.firstPicture,
                firstAnswer: page.firstAnswer,
                ticking: page.pacing.ticking,
            };
        },
        recordActions: () => {
            if (page.bridge.call) page.bridge.call.recordActions();
            else recordAsked = true;
        },
        actions: () => page.bridge.call && page.bridge.call.actions(),
        // The pacing timer stops; from then on the page ticks `count` times at each tick(count).
        holdTicks: () => page.pacing.hold(),
        tick: (count = 1) => page.pacing.tickNow(count),
    };

    // The captions are measured in the page's language. A program that cannot run, or a part of
    // the page that fails as it is wired, ends the loading in the page's message.
    Promise.all([page.bridge.load(), translation.ready]).then(([module]) => wire(module))
        .catch((error) => page.failed((error && error.reason) || 'program', error));
})();
