// The speed bar: an upright slider with its lowest position at the top, as the desktop's track bar.
// A range input lies down in some engines whatever the style says, so this is an element of its
// own with the slider role: the mouse, a finger or a pen moves the thumb to where it presses and
// drags, the arrow keys, Page Up, Page Down, Home and End step it.
'use strict';

/* exported SpeedBar */
class SpeedBar {
    constructor(element) {
        this.element = element;
        this.min = Number(element.getAttribute('aria-valuemin'));
        this.max = Number(element.getAttribute('aria-valuemax'));
        this.enabled = true;
        this.set(Number(element.getAttribute('aria-valuenow')));
        element.addEventListener('keydown', (event) => this.key(event));
        element.addEventListener('pointerdown', (event) => this.press(event));
        element.addEventListener('pointermove', (event) => {
            if (element.hasPointerCapture(event.pointerId)) this.follow(event);
        });
    }

    get value() {
        return this.current;
    }

    set(value) {
        this.current = Math.min(this.max, Math.max(this.min, Math.round(value)));
        this.element.setAttribute('aria-valuenow', String(this.current));
        this.element.style.setProperty('--at', (this.current - this.min) / (this.max - this.min));
    }

    disable() {
        this.enabled = false;
        this.element.setAttribute('aria-disabled', 'true');
        this.element.removeAttribute('tabindex');
        this.element.blur();
    }

    // Up (and left) towards the top, the lower values; Home and End to either end.
    key(event) {
        const steps = { ArrowUp: -1, ArrowLeft: -1, PageUp: -1, ArrowDown: 1, ArrowRight: 1,
            PageDown: 1, Home: -Infinity, End: Infinity };
        if (!this.enabled || !(event.key in steps)) return;
        event.preventDefault();
        const step = steps[event.key];
        this.set(Number.isFinite(step) ? this.current + step : step < 0 ? this.min : this.max);
    }

    press(event) {
        if (!this.enabled || (event.pointerType === 'mouse' && event.button !== 0)) return;
        event.preventDefault(); // no text selection, no scrolling, no second (mouse) event
        this.element.focus();
        this.element.setPointerCapture(event.pointerId);
        this.follow(event);
    }

    // The thumb's middle goes from 7 px below the top (min) to 7 px above the bottom (max), as
    // the tick marks; a press anywhere takes the nearest position.
    follow(event) {
        const box = this.element.getBoundingClientRect();
        const travel = box.height - 14;
        const at = (event.clientY - box.top - 7) / travel;
        this.set(this.min + at * (this.max - this.min));
    }
}
