// The canvas and its frames: after each call into the program the canvas gets the rectangle the
// program repainted, read straight from its memory, the fault dialog opens for the fault it
// reported, and the beep it asked for sounds; then the controls beside the picture are told.
'use strict';

HyperboloidPage.frames = (function () {
    const page = HyperboloidPage;
    const canvas = page.byId('Image');
    // The picture's width and height in pixels: scene::kPictureSize, which the page's build
    // wrote into the canvas.
    const PICTURE_SIZE = canvas.width;
    const context = canvas.getContext('2d');
    const listeners = []; // told after every call
    let frameView = null;
    let beepsHeard = 0;
    let dirtyRect = 0; // four integers in the program's memory: what the last repaints changed
    let firstPicture = -1;

    function frame() {
        const program = page.bridge.program;
        // A grown memory detaches the old view of it.
        if (frameView === null || frameView.data.buffer !== program.HEAPU8.buffer) {
            const bytes = new Uint8ClampedArray(program.HEAPU8.buffer, page.bridge.call.frame(),
                PICTURE_SIZE * PICTURE_SIZE * 4);
            frameView = new ImageData(bytes, PICTURE_SIZE, PICTURE_SIZE);
        }
        return frameView;
    }

    // The program's surface as it starts, white; from then on only what it repaints.
    function start() {
        howToLook = canvas.getAttribute('aria-description');
        dirtyRect = page.bridge.program._malloc(16);
        context.putImageData(frame(), 0, 0);
        firstPicture = performance.now();
    }

    // Shows what the program repainted, the fault it reported, the beep it asked for.
    function afterCall() {
        const call = page.bridge.call;
        if (call.takeDirty(dirtyRect)) {
            const [left, top, width, height] =
                new Int32Array(page.bridge.program.HEAPU8.buffer, dirtyRect, 4);
            context.putImageData(frame(), 0, 0, left, top, width, height);
        }
        const beeps = call.beeps();
        if (beeps !== beepsHeard) {
            beepsHeard = beeps;
            beep();
        }
        const fault = call.takeFault();
        if (fault !== '') page.panel.showFault(fault);
        for (const listener of listeners) listener();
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

    // The screen reader's description: how to look around (the page's own, in its language once
    // the program is loaded), and the view shown once there is one.
    let howToLook = '';
    function describePicture() {
        const numbers = page.bridge.call.viewNumbers();
        let text = howToLook;
        if (numbers !== '') {
            const [alfa, beta, x1, x2, y1, y2] = numbers.split(' ');
            // One literal, as lupdate finds it.
            const seen = qsTranslate('Picture',
                'Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.');
            text += ` ${seen.replace(/%([1-6])/g,
                (mark, k) => [alfa, beta, x1, x2, y1, y2][Number(k) - 1])}`;
        }
        canvas.setAttribute('aria-description', text);
    }

    return {
        canvas, PICTURE_SIZE, start, afterCall, describePicture,
        // `listener` is called after every call into the program.
        listen: (listener) => listeners.push(listener),
        get firstPicture() {
            return firstPicture;
        },
    };
})();
