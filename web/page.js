// The page's namespace, HyperboloidPage: each of the page's scripts adds its part to it (the
// bridge to the program, the frames on the canvas, the panel, looking around, the link, the
// pacing timer, offline use), and app.js starts them once the program is loaded.
//
// Run first and at once (the first part of page-head.js), so that it sees the others fail too:
// the loading ends either in the program's first picture (`ready`) or in a short message in the
// page that says what to do (`failed`), never in a page that waits for ever. The body's
// data-ready says which, for tests: "true" or "failed", and data-failure why.
'use strict';

/* exported HyperboloidPage */
const HyperboloidPage = (function () {
    const byId = (id) => document.getElementById(id);
    // Opened from the disk rather than from a web address.
    const fromDisk = location.protocol === 'file:';
    // The longest the page waits for its program once every file of it has arrived: its
    // compilation, which has started while they arrived, takes a fraction of that on a phone.
    const LOAD_LIMIT_MS = 10000;
    let settled = false;
    let limit = 0;

    // Shows the failure instead of the page's loading; the first failure is the one told. Its
    // words are the markup's (#LoadFailed), in the page's language once translate.js has put it
    // in: a browser that cannot run the program is told to use another; anything else may be
    // passing (a network that failed on the way), so the first advice is to reload.
    function failed(reason, error) {
        if (settled) return;
        settled = true;
        clearTimeout(limit);
        if (error) console.error(error);
        const show = () => {
            const text = byId('LoadFailed');
            if (reason === 'browser') text.textContent = text.dataset.browser;
            text.hidden = false;
            byId('Loading').hidden = true;
            // A page that waited for its catalogue is shown all the same.
            document.documentElement.classList.remove('translating');
            document.body.dataset.failure = reason;
            document.body.dataset.ready = 'failed';
        };
        // Once the page has its language (translate.js, which runs in the head after this,
        // settles that in any case once the document is in), or where translate.js did not
        // run, once the document is in.
        const inLanguage = () => {
            let inPlace = null;
            try {
                inPlace = translation.ready;
            } catch (notDeclared) {
                // translate.js failed before it declared it
            }
            if (inPlace) inPlace.then(show, show);
            else show();
        };
        if (document.readyState === 'loading') {
            document.addEventListener('DOMContentLoaded', inLanguage, { once: true });
        } else {
            inLanguage();
        }
    }

    // The program's first picture is up and the panel answers.
    function ready() {
        if (settled) return false;
        settled = true;
        clearTimeout(limit);
        document.body.dataset.ready = 'true';
        return true;
    }

    function optional(address) {
        return Array.from(document.querySelectorAll('script[data-optional]'))
            .some((script) => script.src === address);
    }

    // A short note above the page that works all the same; `kind` goes into data-notice.
    function notice(kind, text) {
        const note = document.createElement('p');
        note.id = 'LoadNotice';
        note.setAttribute('role', 'status');
        note.textContent = text;
        document.body.prepend(note);
        document.body.dataset.notice = kind;
    }

    // A script of the page that did not arrive, or that failed as it ran, fails the loading; so
    // does a browser without WebAssembly, and a program that does not follow its files in time.
    // A script the page does without (a catalogue) says so with data-optional.
    window.addEventListener('error', (event) => {
        if (settled) return;
        const target = event.target;
        if (target instanceof HTMLScriptElement) {
            if (!target.hasAttribute('data-optional')) {
                failed('file', new Error(`${target.src} did not load`));
            }
        } else if (!(target instanceof Element) && !optional(event.filename)) {
            failed('script', event.error || new Error(event.message));
        }
    }, true);
    if (typeof WebAssembly !== 'object') failed('browser');
    // The limit counts from the page's load event, or, over a network slow enough that the
    // program's WebAssembly (which the load event does not wait for) is still arriving then, from
    // its arrival, for at most a minute in all.
    let waited = 0;
    const arriving = () => !fromDisk && performance.getEntriesByName(
        new URL('hyperboloid.wasm', location.href).href).length === 0;
    function startLimit() {
        limit = setTimeout(() => {
            waited += LOAD_LIMIT_MS;
            if (arriving() && waited < 6 * LOAD_LIMIT_MS) startLimit();
            else failed('time', new Error('the program did not start'));
        }, LOAD_LIMIT_MS);
    }
    window.addEventListener('load', () => {
        if (!settled) startLimit();
    });

    // The clicks on the panel's buttons before the program is ready, in order: made once it is
    // (app.js), so that a click on a slow phone is neither lost nor made twice.
    const early = [];
    const keepEarly = (event) => {
        const button = event.target instanceof Element &&
            event.target.closest('#Control_Panel button');
        if (button) early.push(button.id);
    };
    document.addEventListener('click', keepEarly, true);
    function takeEarlyClicks() {
        document.removeEventListener('click', keepEarly, true);
        return early.splice(0);
    }

    // A function that says a short outcome in `element` (a role="status" line) for a few seconds.
    function statusLine(element) {
        let timer = 0;
        return (text) => {
            element.textContent = text;
            clearTimeout(timer);
            timer = setTimeout(() => {
                element.textContent = '';
            }, 4000);
        };
    }

    // When the program first answered a click of the panel's: for measurements.
    let firstAnswer = -1;
    function answered() {
        if (firstAnswer < 0) firstAnswer = performance.now();
    }

    return {
        byId,
        fromDisk,
        statusLine,
        takeEarlyClicks,
        answered,
        get firstAnswer() {
            return firstAnswer;
        },
        failed,
        ready,
        notice,
        get settled() {
            return settled;
        },
    };
})();
