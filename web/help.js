// The guide, in the page's language: F1, or the "?" beside Copy link, opens it in a dialog with
// the keys the page answers and what About tells, all of it from the program (hb_guide), as the
// desktop's guide window has it. And since a finger cannot hover, a long press on anything with a
// tooltip (the panel's buttons, the axis, the speed bar, the picture, the "?") shows that tooltip
// in a hint, and the press then does not count as a click.
'use strict';

document.addEventListener('hyperboloid-ready', (event) => {
    const guide = JSON.parse(event.detail.program.cwrap('hb_guide', 'string', [])());
    const button = document.getElementById('HelpButton');
    let box = null;

    // The program's texts, looked up by their English in the page's catalogue.
    const translated = (context, text) => translation.translate(context, text);

    function element(tag, text, parent) {
        const made = document.createElement(tag);
        if (text !== undefined) made.textContent = text;
        if (parent) parent.append(made);
        return made;
    }

    // English and every catalogue's language, each as its speakers name it, in the desktop's
    // order.
    function languages() {
        return ['English', ...Object.values(LANGUAGE_NAMES).sort()];
    }

    // Made at the first request, in the language the page shows by then.
    function makeBox() {
        const made = element('dialog');
        made.id = 'HelpBox';
        made.setAttribute('aria-labelledby', 'HelpTitle');
        const title = element('h3', translated('Guide', guide.title), made);
        title.id = 'HelpTitle';
        const body = element('div', undefined, made);
        body.id = 'HelpText';
        for (const section of guide.sections) {
            element('h4', translated('Guide', section.heading), body);
            element('p', translated('Guide', section.text), body);
        }
        element('h4', qsTranslate('Guide', 'Keys in the picture'), body);
        const keys = element('table', undefined, body);
        for (const row of guide.keys) {
            const line = element('tr', undefined, keys);
            element('th', row.keys, line);
            element('td', translated('Keys', row.what), line);
        }
        element('h4', qsTranslate('About', 'About'), body).id = 'AboutTitle';
        const about = [
            qsTranslate('About', 'Rotational Hyperboloid %1').replace('%1', guide.version),
            qsTranslate('About', 'Free software under the MIT licence: you may use, copy, change and share it, also with your students.'),
            qsTranslate('About', 'Source code: %1').replace('%1', guide.source),
            qsTranslate('About', 'Languages: %1.').replace('%1', languages().join(', ')),
        ];
        for (const text of about) element('p', text, body).className = 'about';
        const close = element('button', qsTranslate('Page', 'Close'), made);
        close.type = 'button';
        close.id = 'HelpClose';
        close.addEventListener('click', () => made.close());
        made.addEventListener('close', () => button.focus());
        document.body.append(made);
        return made;
    }

    function open() {
        if (!box) box = makeBox();
        if (!box.open) box.showModal();
        box.querySelector('#HelpText').scrollTop = 0;
    }

    button.addEventListener('click', open);
    document.addEventListener('keydown', (key) => {
        if (key.key !== 'F1' || key.altKey || key.ctrlKey || key.metaKey || key.shiftKey) return;
        // The browser's own help would leave the page.
        key.preventDefault();
        open();
    });
}, { once: true });

// A long press of a finger on an element with a title shows the title under it, until the next
// touch; the press is then no click.
(function () {
    const HOLD_MS = 500; // as long as a browser waits before it calls a press long
    const SLOP = 10; // CSS pixels a finger may wander while it holds still
    let hold = null;
    let swallowClick = false;
    const hint = document.createElement('div');
    hint.id = 'TouchHint';
    hint.className = 'decimalhint';
    hint.setAttribute('role', 'status');
    hint.hidden = true;

    function cancel() {
        if (hold) clearTimeout(hold.timer);
        hold = null;
    }

    function show(target) {
        if (!hint.isConnected) document.body.append(hint);
        hint.textContent = target.title;
        const place = target.getBoundingClientRect();
        hint.style.left = `${Math.max(0, place.left)}px`;
        hint.style.top = `${place.bottom + 2}px`;
        hint.hidden = false;
        swallowClick = true;
    }

    document.addEventListener('pointerdown', (event) => {
        cancel();
        hint.hidden = true;
        swallowClick = false;
        if (event.pointerType !== 'touch') return;
        const target = event.target.closest && event.target.closest('[title]');
        if (!target || !target.title) return;
        hold = {
            id: event.pointerId, x: event.clientX, y: event.clientY,
            timer: setTimeout(() => {
                hold = null;
                show(target);
            }, HOLD_MS),
        };
    }, true);
    document.addEventListener('pointermove', (event) => {
        if (hold && event.pointerId === hold.id &&
            Math.hypot(event.clientX - hold.x, event.clientY - hold.y) > SLOP) cancel();
    }, true);
    for (const type of ['pointerup', 'pointercancel']) {
        document.addEventListener(type, (event) => {
            if (hold && event.pointerId === hold.id) cancel();
        }, true);
    }
    document.addEventListener('click', (event) => {
        if (!swallowClick) return;
        swallowClick = false;
        event.preventDefault();
        event.stopPropagation();
    }, true);
})();
