// Reset view, under the picture, and its key, Home on the focused picture: the angle and window
// fields go back to the texts the last Setting read, and the picture is drawn again in that view,
// as the picture's own gestures draw it. Disabled until a Setting has cleared the picture.
'use strict';

document.addEventListener('hyperboloid-ready', (event) => {
    const page = event.detail;
    const button = document.getElementById('ResetView');
    const canvas = document.getElementById('Image');
    const resetView = page.program._hb_reset_view;
    const canResetView = page.program._hb_can_reset_view;

    function reset() {
        if (!page.canLook()) return;
        page.afterLook(resetView() === 1);
    }

    button.addEventListener('click', reset);
    canvas.addEventListener('keydown', (key) => {
        if (key.key !== 'Home' || key.altKey || key.ctrlKey || key.metaKey || key.shiftKey) return;
        key.preventDefault();
        reset();
    });
    // Every call may be a Setting, or the end of the program.
    page.afterCall(() => {
        button.disabled = canResetView() !== 1;
    });
}, { once: true });
