// The picture's size on the page, and the picture alone on the whole screen.
//
// The canvas keeps its 500 x 500 pixels; style.css shows it --picture-shown wide and high, never
// smoothed. In a window 1100 CSS pixels wide or more, where the room beside the panel (or,
// alone, the whole screen) holds the picture at its own size, it is shown at the largest whole
// number of device pixels a picture pixel that fits, so that every pixel is a sharp square block,
// all of one size. On a screen whose device
// pixel ratio is not whole (1.25, 1.5) that size is not a whole number of CSS pixels: 800 CSS
// pixels at 1.25 are 1000 device pixels, 2 a picture pixel, where 1000 CSS pixels would make
// blocks of 2 and 3 by turns. Where not even one device pixel a picture pixel reaches the
// picture's own CSS size (1.25 and less than 800 CSS pixels of room), it keeps that size. On a
// phone, narrower or lower than the picture, it takes the room there is.
//
// The full-screen button and F11 show the picture alone on the whole screen, through the
// browser's full-screen interface, or over the whole window where there is none (an iPhone's
// Safari) or it refuses; Escape, F11 or the button come back. Runs, turning and zooming go on:
// the canvas is the same, and the page maps the pointer through its shown size.
'use strict';

(function () {
    const byId = (id) => document.getElementById(id);
    const root = document.documentElement;
    const canvas = byId('Image');
    const view = byId('ViewPart');
    const panelPart = byId('PanelPart');
    const bar = byId('PictureBar');
    const button = byId('FullScreen');
    const SIZE = canvas.width;

    // --- The picture's size ----------------------------------------------------------------
    // The largest size a square room holds, as above; `ownSizeAtLeast` keeps a desktop's
    // picture at its own size in a window too small for it, as before, where the page scrolls.
    function shownSize(room, ownSizeAtLeast) {
        if (room < SIZE) return ownSizeAtLeast ? SIZE : Math.max(1, Math.floor(room));
        const ratio = window.devicePixelRatio || 1;
        const deviceBlocks = Math.floor(room * ratio / SIZE + 1e-9);
        const sharp = deviceBlocks * SIZE / ratio;
        return sharp >= SIZE ? sharp : Math.floor(room / SIZE) * SIZE;
    }

    function pixels(value) {
        return parseFloat(value) || 0;
    }

    // The height an element takes in its column, margins included; none where it is not shown.
    function takenHeight(element) {
        const style = getComputedStyle(element);
        if (style.display === 'none' || element.hidden) return 0;
        return element.getBoundingClientRect().height + pixels(style.marginTop) +
            pixels(style.marginBottom);
    }

    // What the picture's column takes besides the picture: its title, the bar under it, the
    // canvas's border.
    function aroundPicture() {
        const border = canvas.offsetHeight - canvas.clientHeight;
        return {
            width: canvas.offsetWidth - canvas.clientWidth,
            height: border + takenHeight(byId('ViewTitle')) + takenHeight(bar),
        };
    }

    // The side of the largest square the picture may take, and whether it keeps its own size at
    // least. In the desktop's layout the picture stands beside the panel; in rows (a phone, a
    // finger) before it, the panel beside it or, where that leaves a larger picture, under it
    // with its first row (Setting and Start) still on the screen.
    function room() {
        const around = aroundPicture();
        const width = root.clientWidth - around.width;
        const height = root.clientHeight - around.height;
        if (view.classList.contains('alone')) return { side: Math.min(width, height), own: false };
        const body = getComputedStyle(document.body);
        const margins = {
            width: pixels(body.marginLeft) + pixels(body.marginRight),
            height: pixels(body.marginTop) + pixels(body.marginBottom),
        };
        const main = getComputedStyle(view.parentElement);
        const gap = { width: pixels(main.columnGap), height: pixels(main.rowGap) };
        const inRows = getComputedStyle(root).getPropertyValue('--layout').trim() === 'rows';
        const high = height - margins.height;
        if (!inRows) {
            return {
                side: Math.min(width - margins.width - panelPart.offsetWidth - gap.width, high),
                own: true,
            };
        }
        const panelAtLeast = pixels(getComputedStyle(panelPart).flexBasis);
        const beside = Math.min(width - margins.width - gap.width - panelAtLeast, high);
        const firstRow = byId('Start_Button').getBoundingClientRect().bottom -
            panelPart.getBoundingClientRect().top;
        const under = Math.min(width - margins.width, high - gap.height - firstRow);
        return { side: Math.max(beside, under), own: false };
    }

    // Below this width (a phone, a tablet, a small window) the page keeps the picture at most at
    // its own size, and the room to the panel; alone on the screen it takes all there is.
    const LARGE_SCREEN = 1100;

    // The most the nudge below may take: less than the step between the CSS pixels that are
    // whole device pixels too (4 at 1.25); none where every CSS pixel is.
    function nudgeRoom() {
        const ratio = window.devicePixelRatio || 1;
        for (let step = 1; step <= NUDGE_LIMIT; ++step) {
            if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step - 1;
        }
        return 0;
    }

    let shown = '';
    function fit() {
        if (view.hidden) return;
        const { side: whole, own } = room();
        const side = whole - nudgeRoom();
        const large = window.innerWidth >= LARGE_SCREEN || view.classList.contains('alone');
        const size = `${shownSize(large ? side : Math.min(side, SIZE), own)}px`;
        if (size !== shown) {
            shown = size;
            view.style.setProperty('--picture-shown', size);
        }
        alignToDevicePixels();
        // Beside the panel the picture stays on the screen while the page scrolls to the
        // panel's lower rows (style.css).
        view.parentElement.classList.toggle('besidepanel',
            Math.abs(view.offsetTop - panelPart.offsetTop) < 1);
    }

    // Where a CSS pixel is no whole number of device pixels, the picture's corner may fall
    // between two device pixels, and the browser then draws one row and one column of blocks a
    // device pixel short. A nudge of a few CSS pixels right and down puts the corner on a whole
    // CSS pixel that is a whole device pixel too (every fourth at 1.25, every second at 1.5),
    // which every engine lays out exactly; where none is near, the picture stays where it is.
    // Alone, the nudge also centres the picture on the screen, the bar under it.
    const NUDGE_LIMIT = 16;
    function onDevicePixel(at) {
        const ratio = window.devicePixelRatio || 1;
        const whole = (value) => Math.abs(value - Math.round(value)) < 1e-6;
        if (whole(at) && whole(at * ratio)) return 0;
        for (let corner = Math.ceil(at); corner <= at + NUDGE_LIMIT; ++corner) {
            if (whole(corner * ratio)) return corner - at;
        }
        return 0;
    }

    let nudged = '';
    function alignToDevicePixels() {
        const style = getComputedStyle(canvas);
        const box = canvas.getBoundingClientRect();
        // Where the picture's content would stand without a nudge.
        const left = box.left + canvas.clientLeft + window.scrollX - pixels(style.marginLeft);
        const top = box.top + canvas.clientTop + window.scrollY - pixels(style.marginTop);
        let centre = [0, 0];
        if (view.classList.contains('alone')) {
            centre = [Math.max(0, (root.clientWidth - canvas.offsetWidth) / 2),
                Math.max(0, (root.clientHeight - canvas.offsetHeight - takenHeight(bar)) / 2)];
        }
        const x = centre[0] + onDevicePixel(left + centre[0]);
        const y = centre[1] + onDevicePixel(top + centre[1]);
        const nudge = `${x} ${y}`;
        if (nudge === nudged) return;
        nudged = nudge;
        view.style.setProperty('--picture-nudge-x', `${x}px`);
        view.style.setProperty('--picture-nudge-y', `${y}px`);
    }

    // Once a frame at most, after the layout that asked for it: fitting changes the layout.
    let pending = false;
    function fitSoon() {
        if (pending) return;
        pending = true;
        requestAnimationFrame(() => {
            pending = false;
            fit();
        });
    }

    // --- Alone on the whole screen ---------------------------------------------------------
    const screenApi = {
        enabled: () => Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled),
        element: () => document.fullscreenElement || document.webkitFullscreenElement || null,
        request: (element) => (element.requestFullscreen
            ? element.requestFullscreen() : element.webkitRequestFullscreen()),
        exit: () => (document.exitFullscreen
            ? document.exitFullscreen() : document.webkitExitFullscreen()),
    };
    let wholeWindow = false; // alone over the whole window, without the browser's full screen

    function alone() {
        return wholeWindow || screenApi.element() === view;
    }

    // The page as the state is: the panel out of reach while the picture is alone.
    function showState() {
        const on = alone();
        view.classList.toggle('alone', on);
        root.classList.toggle('picturealone', on);
        panelPart.inert = on;
        button.setAttribute('aria-pressed', String(on));
        fit();
        if (on) canvas.focus({ preventScroll: true });
    }

    function overWholeWindow() {
        wholeWindow = true;
        showState();
    }

    function enter() {
        if (!screenApi.enabled()) {
            overWholeWindow();
            return;
        }
        try {
            Promise.resolve(screenApi.request(view)).catch(overWholeWindow);
        } catch (error) {
            overWholeWindow();
        }
    }

    function leave() {
        if (wholeWindow) {
            wholeWindow = false;
            showState();
        } else if (screenApi.element()) {
            Promise.resolve(screenApi.exit()).catch(() => {
                // Left already, by the browser.
            });
        }
    }

    function toggle() {
        if (alone()) leave();
        else enter();
    }

    // An open dialog (the fault box) keeps the keys, and the picture does not cover it.
    function dialogOpen() {
        return document.querySelector('dialog[open]') !== null;
    }

    document.addEventListener('keydown', (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || dialogOpen()) {
            return;
        }
        if (event.key === 'F11') {
            event.preventDefault();
            toggle();
        } else if (event.key === 'Escape' && alone()) {
            // The browser leaves its full screen on Escape itself, where it passes the key on.
            event.preventDefault();
            leave();
        }
    });
    button.addEventListener('click', toggle);
    document.addEventListener('fullscreenchange', showState);
    document.addEventListener('webkitfullscreenchange', showState);

    // The window, a zoom (which changes the device pixel ratio too), the panel (its captions in
    // the user's language), the picture's title and bar (which move it), a scroll bar that comes
    // or goes, the page's faces once loaded.
    window.addEventListener('resize', fitSoon);
    window.addEventListener('load', fitSoon);
    if ('ResizeObserver' in window) {
        const observer = new ResizeObserver(fitSoon);
        for (const element of [panelPart, byId('ViewTitle'), bar, root]) observer.observe(element);
    }
    fit();
})();
