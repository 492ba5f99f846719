// Looking around the picture: a drag (the left button or one finger) turns the view, the wheel
// and a pinch zoom about the pointer; on the focused picture the arrow keys turn it (Shift:
// finer) and + and - zoom, with or without Ctrl. The program works out each view; the fields
// show it.
'use strict';

HyperboloidPage.look = (function () {
    const page = HyperboloidPage;
    const ARROWS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    const pointers = new Map(); // the pointers down on the picture, each at its picture point
    let viewFields = []; // the fields a view is made of, as the program names them
    let pinchDistance = 0;
    const call = () => page.bridge.call;
    const canvas = () => page.frames.canvas;
    const size = () => page.frames.PICTURE_SIZE;

    // Where the event is, in picture pixels: the canvas may be shown scaled, inside its border.
    function picturePoint(event) {
        const picture = canvas();
        const r = picture.getBoundingClientRect();
        const scale = size() / picture.clientWidth;
        return [(event.clientX - r.left - picture.clientLeft) * scale,
            (event.clientY - r.top - picture.clientTop) * scale];
    }

    function canLook() {
        return call() !== null && !page.panel.faultOpen() && !call().ended();
    }

    // After a gesture's call: a new view shows in the fields, and the picture as ever.
    function afterLook(changed) {
        if (changed) {
            for (const name of viewFields) page.bridge.showField(name);
            page.frames.describePicture();
        }
        page.frames.afterCall();
    }

    function pinchSpan() {
        const [[x1, y1], [x2, y2]] = pointers.values();
        return [Math.hypot(x2 - x1, y2 - y1), (x1 + x2) / 2, (y1 + y2) / 2];
    }

    function pointerDown(event) {
        if (!canLook() || (event.pointerType === 'mouse' && event.button !== 0)) return;
        event.preventDefault();
        canvas().focus({ preventScroll: true });
        try {
            canvas().setPointerCapture(event.pointerId);
        } catch (error) {
            // A synthetic pointer has nothing to capture.
        }
        // The program reads the fields as they show now, as for Setting.
        page.bridge.sendFields();
        pointers.set(event.pointerId, picturePoint(event));
        if (pointers.size === 1) {
            call().press(...pointers.get(event.pointerId));
        } else {
            call().release();
            pinchDistance = pinchSpan()[0];
        }
    }

    function pointerMove(event) {
        if (!pointers.has(event.pointerId) || !canLook()) return;
        pointers.set(event.pointerId, picturePoint(event));
        if (pointers.size === 1) {
            afterLook(call().drag(...pointers.get(event.pointerId)) === 1);
        } else if (pointers.size === 2) {
            const [distance, x, y] = pinchSpan();
            // Fingers apart make the picture larger: the window smaller.
            if (distance > 0 && pinchDistance > 0) {
                afterLook(call().zoom(pinchDistance / distance, x, y) === 1);
            }
            pinchDistance = distance;
        }
    }

    function pointerUp(event) {
        if (!pointers.delete(event.pointerId)) return;
        call().release();
        // The finger that stays turns on from where it is.
        if (pointers.size === 1) call().press(...pointers.values().next().value);
    }

    function wheel(event) {
        if (!canLook()) return;
        event.preventDefault();
        // A notch is 100 pixels, or 3 lines; a touchpad's smaller steps zoom in proportion.
        const unit = event.deltaMode === 1 ? 100 / 3 : event.deltaMode === 2 ? size() : 1;
        const notches = -event.deltaY * unit / 100;
        if (notches === 0) return;
        page.bridge.sendFields();
        afterLook(call().zoomNotches(notches, ...picturePoint(event)) === 1);
    }

    function pictureKey(event) {
        if (!canLook() || event.altKey || event.metaKey) return;
        let changed = 0;
        if (ARROWS[event.key] && !event.ctrlKey) {
            page.bridge.sendFields();
            changed = call().keyTurn(...ARROWS[event.key], event.shiftKey ? 1 : 0);
        } else if (event.key === '+' || event.key === '=' || event.key === '-') {
            page.bridge.sendFields();
            changed = call().zoomNotches(event.key === '-' ? -1 : 1, size() / 2, size() / 2);
        } else {
            return;
        }
        event.preventDefault();
        afterLook(changed === 1);
    }

    function wire() {
        viewFields = call().viewFields().split(' ');
        const picture = canvas();
        picture.addEventListener('pointerdown', pointerDown);
        picture.addEventListener('pointermove', pointerMove);
        picture.addEventListener('pointerup', pointerUp);
        picture.addEventListener('pointercancel', pointerUp);
        picture.addEventListener('wheel', wheel, { passive: false });
        picture.addEventListener('keydown', pictureKey);
    }

    return { canLook, afterLook, wire };
})();
