// The surface's part of the page: what a whole turn of the segment in the fields sweeps
// (scene/surfacekind.h), beside or under the picture while the Surface button has it open, and
// the figures the picture draws besides the traced lines. The text follows the six fields of A
// and B as they are typed and the checked axis, read as Setting reads them.
'use strict';

HyperboloidPage.surface = (function () {
    const page = HyperboloidPage;
    const byId = page.byId;
    const SURFACE_FIELDS = ['EditA1', 'EditA2', 'EditA3', 'EditB1', 'EditB2', 'EditB3'];
    // The figures (scene/surfacedrawing.h), each checkbox's value its bit; they follow the
    // checked axis.
    const SWITCHES = ['ShowLetters', 'ShowGorge', 'ShowMeridian', 'ShowSecond'];
    const call = () => page.bridge.call;

    // A line's text in the page's language with %1, %2, ... filled in.
    function surfaceLine(line) {
        return translation.translate(line.context, line.text).replace(/%([1-9])/g,
            (whole, n) => (n <= line.args.length ? line.args[n - 1] : whole));
    }

    function show() {
        if (byId('SurfacePart').hidden) return;
        const texts = SURFACE_FIELDS.map((name) => byId(name).value);
        const lines = JSON.parse(call().surface(...texts, page.panel.checkedAxis()));
        byId('SurfaceText').replaceChildren(...lines.map((line) => {
            const paragraph = document.createElement('p');
            paragraph.textContent = surfaceLine(line);
            return paragraph;
        }));
    }

    function figures() {
        const bits = SWITCHES.reduce((sum, name) =>
            sum + (byId(name).checked ? Number(byId(name).value) : 0), 0);
        // Drawn again in the view the fields hold, as the desktop does.
        page.bridge.sendFields();
        call().figures(bits, page.panel.checkedAxis());
        page.frames.afterCall();
    }

    // The switches as the program has them (a link may have set them).
    function showSwitches() {
        const bits = call().figuresShown();
        for (const name of SWITCHES) byId(name).checked = (bits & Number(byId(name).value)) !== 0;
    }

    function toggle() {
        const part = byId('SurfacePart');
        part.hidden = !part.hidden;
        byId('SurfaceButton').setAttribute('aria-expanded', String(!part.hidden));
        show();
    }

    function wire() {
        byId('SurfaceButton').addEventListener('click', toggle);
        for (const name of SURFACE_FIELDS) byId(name).addEventListener('input', show);
        for (const radio of page.panel.RADIOS) {
            radio.addEventListener('change', show);
            radio.addEventListener('change', () => {
                if (call().figuresShown() !== 0) figures();
            });
        }
        for (const name of SWITCHES) byId(name).addEventListener('change', figures);
    }

    return { show, showSwitches, wire };
})();
