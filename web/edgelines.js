// Lines up to the edge on the page: the switch under the picture and the notice over the
// picture's bottom edge, which says how many lines the picture leaves out while the switch is
// off. The program keeps the switch and the count (scene's TViewState::EdgeLines and Lines); like
// every control beside the picture it is wired on app.js's `hyperboloid-ready` event, and follows
// the program after each call into it.
'use strict';

class EdgeLines {
    // `module`: the program; `changed`: shows what a switch repainted.
    constructor(module, changed) {
        this.program = {
            set: module._hb_set_edge_lines,
            on: module._hb_edge_lines,
            lines: module._hb_lines_drawn,
            leftOut: module._hb_lines_left_out,
            ended: module._hb_ended,
        };
        this.box = document.getElementById('EdgeSwitch');
        this.notice = document.getElementById('EdgeNotice');
        this.canvas = document.getElementById('Image');
        // The picture's size and place change with the window, full screen and the layout.
        if (window.ResizeObserver) {
            const observer = new ResizeObserver(() => this.place());
            observer.observe(this.canvas);
            observer.observe(this.canvas.parentElement);
        }
        window.addEventListener('resize', () => this.place());
        this.box.addEventListener('change', () => {
            this.program.set(this.box.checked ? 1 : 0);
            changed();
        });
        this.follow();
    }

    // The notice's text for `leftOut` of `lines` lines left out; '' when none is.
    static notice(leftOut, lines) {
        if (leftOut === 0) return '';
        return qsTranslate('Picture',
            '%1 of %2 lines reach beyond the picture: switch on Lines up to the edge')
            .replace('%1', () => String(leftOut)).replace('%2', () => String(lines));
    }

    follow() {
        // The program refuses a switch after Exit; a link may have switched it.
        const on = this.program.on() === 1;
        if (this.box.checked !== on) this.box.checked = on;
        this.box.disabled = this.program.ended() === 1;
        const text = on ? '' : EdgeLines.notice(this.program.leftOut(), this.program.lines());
        // Set only when it changes: a status is read out at each change.
        if (this.notice.textContent !== text) this.notice.textContent = text;
        this.place();
    }

    // Along the inside of the picture's bottom edge, as wide as the picture.
    place() {
        if (this.notice.textContent === '') return;
        const canvas = this.canvas;
        const style = this.notice.style;
        style.setProperty('--notice-left', `${canvas.offsetLeft + canvas.clientLeft}px`);
        style.setProperty('--notice-width', `${canvas.clientWidth}px`);
        style.setProperty('--notice-top', `${canvas.offsetTop + canvas.clientTop +
            canvas.clientHeight - this.notice.offsetHeight}px`);
    }
}

document.addEventListener('hyperboloid-ready', (event) => {
    const page = event.detail;
    const lines = new EdgeLines(page.program, () => page.afterLook(false));
    page.afterCall(() => lines.follow());
}, { once: true });
