// The bridge to the program (hyperboloid.js): loading it, its functions by name, the fields'
// texts as the program holds them, and texts of any length through its memory.
'use strict';

HyperboloidPage.bridge = (function () {
    const page = HyperboloidPage;
    // The panel's markup comes from the panel table: the fields a user types into.
    const EDIT_FIELDS = Array.from(
        document.querySelectorAll('#Control_Panel input[type="text"]:not(:disabled)'),
        (field) => field.id);
    const typed = {}; // what the program holds of each field's text
    const bridge = { program: null, call: null, EDIT_FIELDS };

    function connect(module) {
        bridge.program = module;
        bridge.call = {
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
            openedSpeed: module.cwrap('hb_opened_speed', 'number', []),
            viewFields: module.cwrap('hb_view_fields', 'string', []),
            surface: module.cwrap('hb_surface', 'string', Array(7).fill('string')),
            figures: module.cwrap('hb_figures', null, ['number', 'string']),
            figuresShown: module._hb_figures_shown,
        };
        bridge.call.init();
        for (const name of EDIT_FIELDS) typed[name] = page.byId(name).defaultValue;
        return bridge.call;
    }

    // The program reads the fields only in its handlers; the texts go to it just before.
    function sendFields() {
        for (const name of EDIT_FIELDS) {
            const text = page.byId(name).value;
            if (typed[name] !== text && bridge.call.type(name, text)) typed[name] = text;
        }
    }

    // The field shows the program's text for it, which the program holds already (a view the
    // program worked out, a link it opened); the upper y bound, which the program alone sets,
    // is no typed field.
    function showField(name) {
        const text = bridge.call.field(name);
        page.byId(name).value = text;
        if (name in typed) typed[name] = text;
    }

    // A text of any length, as UTF-8 in the program's memory for the length of one call.
    function withText(text, use) {
        const program = bridge.program;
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

    // Over http(s) the program is hyperboloid.wasm, which the head began to compile while the
    // page arrived (fetchwasm.js). A page opened from the disk may read no other file, so there
    // the program comes with its WebAssembly inside, as text. Rejects where the program cannot
    // run: its file missing or broken, the browser or its policy refusing it.
    function load() {
        return new Promise((resolve, reject) => {
            // The program's script did not arrive: told as a file that did not load, whichever
            // of the two notices comes first.
            const missing = () => Object.assign(new Error('hyperboloid.js did not load'),
                { reason: 'file' });
            const options = {
                // emscripten's own end of a program that could not start.
                onAbort: (what) => reject(new Error(`the program aborted: ${what}`)),
            };
            if (window.hyperboloidProgram) {
                options.instantiateWasm = (imports, receive) => {
                    window.hyperboloidProgram
                        .then((compiled) => WebAssembly.instantiate(compiled, imports))
                        .then((instance) => receive(instance), reject);
                    return {};
                };
                if (typeof createHyperboloid !== 'function') throw missing();
                createHyperboloid(options).then(resolve, reject);
                return;
            }
            const script = document.createElement('script');
            script.src = 'hyperboloid-embedded.js';
            script.onload = () => {
                try {
                    createHyperboloid(options).then(resolve, reject);
                } catch (error) {
                    reject(error);
                }
            };
            script.onerror = () => reject(new Error('hyperboloid-embedded.js did not load'));
            document.head.append(script);
        });
    }

    return Object.assign(bridge, { connect, sendFields, showField, withText, load });
})();
