// The page's side of the web edition: the panel's events become calls into the program
// (hyperboloid.js), and after each call the canvas gets what the program repainted.
'use strict';

(function () {
    const byId = (id) => document.getElementById(id);
    // The panel's markup comes from the panel table: the fields a user types into, the radio
    // buttons of the axis (each one's value its axis's letter, x, y or z).
    const EDIT_FIELDS = Array.from(
        document.querySelectorAll('#Control_Panel input[type="text"]:not(:disabled)'),
        (field) => field.id);
    const BOUND_FIELDS = ['EditX1', 'EditX2', 'EditY1'];
    const RADIOS = document.querySelectorAll('#Control_Panel input[name="axis"]');
    // Opened from the disk rather than from a web address.
    const fromDisk = location.protocol === 'file:';

    // The fields ask a phone for its decimal keypad (inputmode, written with the panel), which on
    // an iPhone has no minus sign: there the letter keyboard, whose digits page has all three, is
    // the better one. An iPhone asking for the desktop site says it is a Mac with a touch screen,
    // as an iPad does, but its screen is a phone's.
    const iPhone = /\b(iPhone|iPod)\b/.test(navigator.userAgent) ||
        (/\bMacintosh\b/.test(navigator.userAgent) && navigator.maxTouchPoints > 1 &&
            Math.min(screen.width, screen.height) < 600);
    if (iPhone) {
        for (const field of document.querySelectorAll('#Control_Panel input[inputmode]')) {
            field.inputMode = 'text';
        }
    }

    const canvas = byId('Image');
    // The picture's width and height in pixels: scene::kPictureSize, which the page's build wrote
    // into the canvas.
    const PICTURE_SIZE = canvas.width;
    const context = canvas.getContext('2d');
    const speedBar = new SpeedBar(byId('TrackBar1'));
    const faultBox = byId('FaultBox');

    let program = null; // the WebAssembly module
    let call = null;    // its functions
    const typed = {};   // what the program holds of each field's text
    let frameView = null;
    let timer = null;
    let interval = 0;
    let due = 0;
    let beepsHeard = 0;
    let focusAfterFault = null;
    let firstPicture = -1;
    let dirtyRect = 0;  // four integers in the program's memory: what the last repaints changed
    const afterCallListeners = []; // the picture bar's controls, told after every call

    // --- The canvas --------------------------------------------------------------------------
    function frame() {
        // A grown memory detaches the old view of it.
        if (frameView === null || frameView.data.buffer !== program.HEAPU8.buffer) {
            const bytes = new Uint8ClampedArray(program.HEAPU8.buffer, call.frame(),
                PICTURE_SIZE * PICTURE_SIZE * 4);
            frameView = new ImageData(bytes, PICTURE_SIZE, PICTURE_SIZE);
        }
        return frameView;
    }

    // Shows what the program repainted, the fault it reported, the beep it asked for.
    function afterCall() {
        if (call.takeDirty(dirtyRect)) {
            const [left, top, width, height] = new Int32Array(program.HEAPU8.buffer, dirtyRect, 4);
            context.putImageData(frame(), 0, 0, left, top, width, height);
        }
        const beeps = call.beeps();
        if (beeps !== beepsHeard) {
            beepsHeard = beeps;
            beep();
        }
        const fault = call.takeFault();
        if (fault !== '') showFault(fault);
        for (const listener of afterCallListeners) listener();
    }

    // --- Faults ------------------------------------------------------------------------------
    function showFault(text) {
        if (focusAfterFault === null) focusAfterFault = document.activeElement;
        byId('FaultText').textContent = qsTranslate('Fault', text);
        faultBox.showModal();
        byId('FaultOK').focus();
    }

    // The answer reaches the program before the dialog's own close event, so that nothing can
    // come between; a step that the answer lets run may fault and open the dialog again.
    function answerFault() {
        if (faultBox.open) faultBox.close();
        if (!call.faultBoxOpen()) return;
        const back = focusAfterFault;
        focusAfterFault = null;
        call.answer();
        afterCall();
        if (!faultBox.open && back && back !== document.body && !back.disabled) back.focus();
    }

    byId('FaultOK').addEventListener('click', answerFault);
    faultBox.addEventListener('cancel', (event) => {
        event.preventDefault();
        answerFault();
    });
    // Closed some other way (the browser may skip the cancel event).
    faultBox.addEventListener('close', () => {
        if (!faultBox.open && call.faultBoxOpen()) answerFault();
    });

    // --- Fields ------------------------------------------------------------------------------
    // The program reads the fields only in its handlers; the texts go to it just before.
    function sendFields() {
        for (const name of EDIT_FIELDS) {
            const text = byId(name).value;
            if (typed[name] !== text && call.type(name, text)) typed[name] = text;
        }
    }

    function leaveBound(event) {
        // Moving to another window, or to the fault dialog, does not leave the field.
        if (!document.hasFocus() || faultBox.open || call.faultBoxOpen() || call.ended()) return;
        // The fault box, if one opens, gives the focus back to where it was going.
        focusAfterFault = event.relatedTarget;
        sendFields();
        call.leave();
        byId('EditY2').value = call.field('EditY2');
        afterCall();
        if (!faultBox.open) focusAfterFault = null;
    }

    // --- Buttons -----------------------------------------------------------------------------
    function setting() {
        sendFields();
        call.setting();
        describePicture();
        afterCall();
    }

    function checkedAxis() {
        return Array.from(RADIOS).find((radio) => radio.checked).value;
    }

    function start() {
        call.start(checkedAxis());
        afterCall();
    }

    function exit() {
        if (!call.exit()) return;
        clearTimeout(timer);
        timer = null;
        for (const control of byId('Control_Panel').querySelectorAll('input, button')) {
            control.disabled = true;
        }
        speedBar.disable();
        byId('ViewPart').hidden = true;
        byId('LinkBar').hidden = true;
        byId('SurfacePart').hidden = true;
        byId('Ended').hidden = false;
    }

    // --- Sharing a view ----------------------------------------------------------------------
    // The address's fragment may carry a view (scene/viewlink.h): opening the page with it, or
    // pasting another into the address of the open page, fills the fields and presses Setting
    // (and Start when it asks), as typing would. A fragment without the view's keys (only the
    // page's language, say), or whose view part did not change, leaves the panel alone.
    let openedView = '';
    function openLink(fragment) {
        const view = viewParts(fragment);
        if (view === '' || view === openedView || faultBox.open || call.ended()) return;
        openedView = view;
        const axis = withText(fragment, (text) => call.openLink(text, checkedAxis()));
        if (program._hb_opened_speed() !== 0) speedBar.set(program._hb_opened_speed());
        for (const name of EDIT_FIELDS) {
            byId(name).value = typed[name] = call.field(name);
        }
        byId('EditY2').value = call.field('EditY2');
        for (const radio of RADIOS) radio.checked = radio.value === axis;
        showFigureSwitches();
        showSurface();
        afterCall();
    }

    function viewParts(fragment) {
        return withText(fragment, call.viewParts);
    }

    // A text of any length, as UTF-8 in the program's memory for the length of one call.
    function withText(text, use) {
        const bytes = new TextEncoder().encode(text);
        const address = program._malloc(bytes.length + 1);
        program.HEAPU8.set(bytes, address);
        program.HEAPU8[address + bytes.length] = 0;
        try {
            return use(address);
        } finally {
            program._free(address);
        }
    }

    let statusTimer = 0;
    function tell(text) {
        const status = byId('LinkStatus');
        status.textContent = text;
        clearTimeout(statusTimer);
        statusTimer = setTimeout(() => {
            status.textContent = '';
        }, 4000);
    }

    // Through the copy event, which a click may start in any page, from the disk too.
    function copyByCommand(text) {
        let done = false;
        const put = (event) => {
            event.clipboardData.setData('text/plain', text);
            event.preventDefault();
            done = true;
        };
        document.addEventListener('copy', put);
        try {
            document.execCommand('copy');
        } catch (error) {
            done = false;
        } finally {
            document.removeEventListener('copy', put);
        }
        return done ? Promise.resolve() : Promise.reject(new Error('copy refused'));
    }

    function copyText(text) {
        if (window.isSecureContext && navigator.clipboard && navigator.clipboard.writeText) {
            return navigator.clipboard.writeText(text).catch(() => copyByCommand(text));
        }
        return copyByCommand(text);
    }

    function copyLink() {
        sendFields();
        const link = call.link(checkedAxis(), speedBar.value);
        const address = `${location.href.split('#')[0]}#${link}`;
        copyText(address).then(() => tell(qsTranslate('Page', 'Link copied')), () => {
            // Where the browser keeps the clipboard closed, the address bar shows the link.
            try {
                openedView = viewParts(link);
                history.replaceState(history.state, '', `#${link}`);
                tell(qsTranslate('Page',
                    'The browser refused the clipboard: the link is in the address bar'));
            } catch (error) {
                tell(qsTranslate('Page', 'The browser refused the clipboard'));
            }
        });
    }

    // --- The surface ------------------------------------------------------------------------
    // What a whole turn of the segment in the fields sweeps (scene/surfacekind.h), beside or
    // under the picture while the Surface button has it open: it follows the six fields of A and
    // B as they are typed and the checked axis, read as Setting reads them.
    const SURFACE_FIELDS = ['EditA1', 'EditA2', 'EditA3', 'EditB1', 'EditB2', 'EditB3'];

    // A line's text in the page's language with %1, %2, ... filled in.
    function surfaceLine(line) {
        return translation.translate(line.context, line.text).replace(/%([1-9])/g,
            (whole, n) => (n <= line.args.length ? line.args[n - 1] : whole));
    }

    function showSurface() {
        if (byId('SurfacePart').hidden) return;
        const texts = SURFACE_FIELDS.map((name) => byId(name).value);
        const lines = JSON.parse(call.surface(...texts, checkedAxis()));
        byId('SurfaceText').replaceChildren(...lines.map((line) => {
            const paragraph = document.createElement('p');
            paragraph.textContent = surfaceLine(line);
            return paragraph;
        }));
    }

    // The figures the picture draws besides the traced lines (scene/surfacedrawing.h), each
    // checkbox's value its bit; they follow the checked axis.
    const SWITCHES = ['ShowLetters', 'ShowGorge', 'ShowMeridian', 'ShowSecond'];

    function figures() {
        const bits = SWITCHES.reduce((sum, name) =>
            sum + (byId(name).checked ? Number(byId(name).value) : 0), 0);
        // Drawn again in the view the fields hold, as the desktop does.
        sendFields();
        call.figures(bits, checkedAxis());
        afterCall();
    }

    function showFigureSwitches() {
        const bits = call.figuresShown();
        for (const name of SWITCHES) byId(name).checked = (bits & Number(byId(name).value)) !== 0;
    }

    function toggleSurface() {
        const part = byId('SurfacePart');
        part.hidden = !part.hidden;
        byId('SurfaceButton').setAttribute('aria-expanded', String(!part.hidden));
        showSurface();
    }

    let audio = null;
    function beep() {
        try {
            audio = audio || new AudioContext();
            const tone = audio.createOscillator();
            const gain = audio.createGain();
            gain.gain.value = 0.1;
            tone.frequency.value = 880;
            tone.connect(gain).connect(audio.destination);
            tone.start();
            tone.stop(audio.currentTime + 0.12);
        } catch (error) {
            // No sound where the browser allows none.
        }
    }

    // --- Looking around the picture ------------------------------------------------------------
    // A drag (the left button or one finger) turns the view, the wheel and a pinch zoom about the
    // pointer; on the focused picture the arrow keys turn it (Shift: finer) and + and - zoom,
    // with or without Ctrl. The program works out each view; the fields show it.
    let viewFields = []; // the fields a view is made of, as the program names them
    const ARROWS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    const pointers = new Map(); // the pointers down on the picture, each at its picture point
    let pinchDistance = 0;

    // Where the event is, in picture pixels: the canvas may be shown scaled, inside its border.
    function picturePoint(event) {
        const r = canvas.getBoundingClientRect();
        const scale = PICTURE_SIZE / canvas.clientWidth;
        return [(event.clientX - r.left - canvas.clientLeft) * scale,
            (event.clientY - r.top - canvas.clientTop) * scale];
    }

    function canLook() {
        return call !== null && !faultBox.open && !call.faultBoxOpen() && !call.ended();
    }

    // The screen reader's description: how to look around, and the view shown once there is one.
    function describePicture() {
        const numbers = call.viewNumbers();
        let text = qsTranslate('Picture',
            'Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.');
        if (numbers !== '') {
            const [alfa, beta, x1, x2, y1, y2] = numbers.split(' ');
            // One literal, as lupdate finds it.
            const seen = qsTranslate('Picture',
                'Seen from a horizontal angle of %1 and a vertical angle of %2 degrees; x from %3 to %4, y from %5 to %6.');
            text += ` ${seen.replace(/%([1-6])/g,
                (mark, k) => [alfa, beta, x1, x2, y1, y2][Number(k) - 1])}`;
        }
        canvas.setAttribute('aria-description', text);
    }

    // After a gesture's call: a new view shows in the fields, and the picture as ever.
    function afterLook(changed) {
        if (changed) {
            for (const name of viewFields) {
                const text = call.field(name);
                byId(name).value = text;
                if (name in typed) typed[name] = text;
            }
            describePicture();
        }
        afterCall();
    }

    function pinchSpan() {
        const [[x1, y1], [x2, y2]] = pointers.values();
        return [Math.hypot(x2 - x1, y2 - y1), (x1 + x2) / 2, (y1 + y2) / 2];
    }

    function pointerDown(event) {
        if (!canLook() || (event.pointerType === 'mouse' && event.button !== 0)) return;
        event.preventDefault();
        canvas.focus({ preventScroll: true });
        try {
            canvas.setPointerCapture(event.pointerId);
        } catch (error) {
            // A synthetic pointer has nothing to capture.
        }
        // The program reads the fields as they show now, as for Setting.
        sendFields();
        pointers.set(event.pointerId, picturePoint(event));
        if (pointers.size === 1) {
            call.press(...pointers.get(event.pointerId));
        } else {
            call.release();
            pinchDistance = pinchSpan()[0];
        }
    }

    function pointerMove(event) {
        if (!pointers.has(event.pointerId) || !canLook()) return;
        pointers.set(event.pointerId, picturePoint(event));
        if (pointers.size === 1) {
            afterLook(call.drag(...pointers.get(event.pointerId)) === 1);
        } else if (pointers.size === 2) {
            const [distance, x, y] = pinchSpan();
            // Fingers apart make the picture larger: the window smaller.
            if (distance > 0 && pinchDistance > 0) {
                afterLook(call.zoom(pinchDistance / distance, x, y) === 1);
            }
            pinchDistance = distance;
        }
    }

    function pointerUp(event) {
        if (!pointers.delete(event.pointerId)) return;
        call.release();
        // The finger that stays turns on from where it is.
        if (pointers.size === 1) call.press(...pointers.values().next().value);
    }

    function wheel(event) {
        if (!canLook()) return;
        event.preventDefault();
        // A notch is 100 pixels, or 3 lines; a touchpad's smaller steps zoom in proportion.
        const unit = event.deltaMode === 1 ? 100 / 3 : event.deltaMode === 2 ? PICTURE_SIZE : 1;
        const notches = -event.deltaY * unit / 100;
        if (notches === 0) return;
        sendFields();
        afterLook(call.zoomNotches(notches, ...picturePoint(event)) === 1);
    }

    function pictureKey(event) {
        if (!canLook() || event.altKey || event.metaKey) return;
        let changed = 0;
        if (ARROWS[event.key] && !event.ctrlKey) {
            sendFields();
            changed = call.keyTurn(...ARROWS[event.key], event.shiftKey ? 1 : 0);
        } else if (event.key === '+' || event.key === '=' || event.key === '-') {
            sendFields();
            changed = call.zoomNotches(event.key === '-' ? -1 : 1, PICTURE_SIZE / 2,
                PICTURE_SIZE / 2);
        } else {
            return;
        }
        event.preventDefault();
        afterLook(changed === 1);
    }

    // --- The pacing timer --------------------------------------------------------------------
    // The program's pacing (first tick a second after the panel is made, then every slider
    // position x 20 ms), the period read at each tick; an unchanged period keeps the rhythm, a
    // changed one restarts it.
    function schedule() {
        timer = setTimeout(tick, Math.max(0, due - performance.now()));
    }

    function tick() {
        const now = performance.now();
        const period = call.tickPeriodMs(speedBar.value);
        if (period !== interval) {
            interval = period;
            due = now + interval;
        } else {
            due = Math.max(due + interval, now);
        }
        call.tick();
        afterCall();
        if (!call.ended()) schedule();
    }

    // A click outside the controls does not take the focus from a field, as on the desktop.
    document.addEventListener('mousedown', (event) => {
        if (!event.target.closest('input:not(:disabled), button, label.radio, dialog')) {
            event.preventDefault();
        }
    });

    // Every caption keeps the one label size; one that the local face makes wider than its place
    // grows rightwards, as on the desktop.
    function fitCaptions() {
        for (const caption of document.querySelectorAll('.static')) {
            if (caption.scrollWidth > caption.clientWidth) {
                caption.style.setProperty('--w', `${caption.scrollWidth}px`);
            }
        }
    }

    // --- Start-up ----------------------------------------------------------------------------
    function wire(module) {
        program = module;
        call = {
            init: module.cwrap('hb_init', null, []),
            type: module.cwrap('hb_type', 'number', ['string', 'string']),
            leave: module._hb_leave,
            setting: module._hb_setting,
            start: module.cwrap('hb_start', 'number', ['string']),
            tick: module._hb_tick,
            firstTickMs: module._hb_first_tick_ms,
            tickPeriodMs: module._hb_tick_period_ms,
            answer: module._hb_answer,
            exit: module._hb_exit,
            field: module.cwrap('hb_field', 'string', ['string']),
            takeFault: module.cwrap('hb_take_fault', 'string', []),
            frame: module._hb_frame,
            takeDirty: module._hb_take_dirty,
            runs: module._hb_runs,
            timerTick: module._hb_timer_tick,
            faultBoxOpen: module._hb_fault_box_open,
            ended: module._hb_ended,
            stepsDone: module._hb_steps_done,
            beeps: module._hb_beeps,
            repaints: module._hb_repaints,
            faults: module._hb_faults,
            recordActions: module._hb_record_actions,
            press: module._hb_press,
            drag: module._hb_drag,
            release: module._hb_release,
            keyTurn: module._hb_key_turn,
            zoom: module._hb_zoom,
            zoomNotches: module._hb_zoom_notches,
            viewNumbers: module.cwrap('hb_view_numbers', 'string', []),
            actions: module.cwrap('hb_actions', 'string', []),
            // Texts of any length go in through the program's heap (openLink, viewParts).
            openLink: module.cwrap('hb_open_link', 'string', ['number', 'string']),
            viewParts: module.cwrap('hb_view_parts', 'string', ['number']),
            link: module.cwrap('hb_link', 'string', ['string', 'number']),
            viewFields: module.cwrap('hb_view_fields', 'string', []),
            surface: module.cwrap('hb_surface', 'string', Array(7).fill('string')),
            figures: module.cwrap('hb_figures', null, ['number', 'string']),
            figuresShown: module._hb_figures_shown,
        };
        viewFields = call.viewFields().split(' ');
        call.init();
        dirtyRect = module._malloc(16);
        for (const name of EDIT_FIELDS) typed[name] = byId(name).defaultValue;
        // White, as the program's surface starts.
        context.putImageData(frame(), 0, 0);
        firstPicture = performance.now();
        // Measuring the captions lays the page out: after the picture, not before it.
        fitCaptions();

        byId('Button1').addEventListener('click', setting);
        byId('Start_Button').addEventListener('click', start);
        byId('Exit_Button').addEventListener('click', exit);
        for (const name of BOUND_FIELDS) byId(name).addEventListener('blur', leaveBound);
        canvas.addEventListener('pointerdown', pointerDown);
        canvas.addEventListener('pointermove', pointerMove);
        canvas.addEventListener('pointerup', pointerUp);
        canvas.addEventListener('pointercancel', pointerUp);
        canvas.addEventListener('wheel', wheel, { passive: false });
        canvas.addEventListener('keydown', pictureKey);
        byId('CopyLink').addEventListener('click', copyLink);
        // The controls beside the picture, each wired by a script of its own, get the program and
        // the page's ways of showing what a call did.
        document.dispatchEvent(new CustomEvent('hyperboloid-ready', {
            detail: {
                program: module, canLook, sendFields,
                afterLook, afterCall: (listener) => afterCallListeners.push(listener),
            },
        }));
        byId('SurfaceButton').addEventListener('click', toggleSurface);
        for (const name of SURFACE_FIELDS) byId(name).addEventListener('input', showSurface);
        for (const radio of RADIOS) {
            radio.addEventListener('change', showSurface);
            radio.addEventListener('change', () => {
                if (call.figuresShown() !== 0) figures();
            });
        }
        for (const name of SWITCHES) byId(name).addEventListener('change', figures);
        openLink(location.hash);
        window.addEventListener('hashchange', () => openLink(location.hash));

        interval = call.firstTickMs();
        due = performance.now() + interval;
        schedule();
        byId('Loading').hidden = true;
        document.body.dataset.ready = 'true';
        // Where a small screen shows it only once scrolled to, the page still opens unscrolled.
        byId('Start_Button').focus({ preventScroll: true });
        keepForOffline();
    }

    // Over http(s), once the picture is up, a service worker keeps the page's files, so that the
    // page opens and works without a network from then on. Not from the disk, where there is none.
    // A page the worker already looks after needs no registration: the browser looks for a new
    // worker at each visit itself, and the worker keeps a catalogue as the page loads it. On the
    // first visit the catalogue came before the worker, which is therefore told its name.
    function keepForOffline() {
        if (fromDisk || !('serviceWorker' in navigator) || navigator.serviceWorker.controller) {
            return;
        }
        navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready)
            .then((registration) => {
                if (translation.catalogue) {
                    registration.active.postMessage({ keep: translation.catalogue });
                }
            })
            .catch(() => {
                // The page works as well without it, only not offline.
            });
    }

    // For tests and measurements: the program's own state, and, from the moment a test asks for
    // it, every action it performs (a user's page keeps no such record).
    window.hyperboloid = {
        state: () => call && {
            runs: call.runs(), timerTick: call.timerTick() === 1,
            faultBoxOpen: call.faultBoxOpen() === 1, ended: call.ended() === 1,
            stepsDone: call.stepsDone(), beeps: call.beeps(), repaints: call.repaints(),
            faults: call.faults(), firstPicture, ticking: timer !== null,
        },
        recordActions: () => {
            call.recordActions();
        },
        actions: () => call && call.actions(),
    };

    // Over http(s) the program is hyperboloid.wasm, which index.html began to compile while the
    // page arrived. A page opened from the disk may read no other file, so there the program
    // comes with its WebAssembly inside, as text.
    function load() {
        if (window.hyperboloidProgram) {
            return createHyperboloid({
                instantiateWasm(imports, receive) {
                    window.hyperboloidProgram
                        .then((compiled) => WebAssembly.instantiate(compiled, imports))
                        .then((instance) => receive(instance), (error) => console.error(error));
                    return {};
                },
            });
        }
        return new Promise((resolve, reject) => {
            const script = document.createElement('script');
            script.src = 'hyperboloid-embedded.js';
            script.onload = () => resolve(createHyperboloid());
            script.onerror = reject;
            document.head.append(script);
        });
    }

    // The manifest makes the page installable; from the disk there is nothing to install, and
    // the browser may not even read it there.
    if (!fromDisk) {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.append(manifest);
    }

    // The captions are measured in the page's language.
    Promise.all([load(), translation.ready]).then(([module]) => wire(module));
})();
