// The panel and the fault dialog: Setting, Start, Exit and leaving a bound field become calls
// into the program, and its fault opens the dialog, whose answer goes back to it.
'use strict';

HyperboloidPage.panel = (function () {
    const page = HyperboloidPage;
    const byId = page.byId;
    const BOUND_FIELDS = ['EditX1', 'EditX2', 'EditY1'];
    // The radio buttons of the axis, each one's value its axis's letter, x, y or z.
    const RADIOS = document.querySelectorAll('#Control_Panel input[name="axis"]');
    const faultBox = byId('FaultBox');
    let focusAfterFault = null;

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

    const call = () => page.bridge.call;
    const afterCall = () => page.frames.afterCall();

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
        if (!call().faultBoxOpen()) return;
        const back = focusAfterFault;
        focusAfterFault = null;
        call().answer();
        afterCall();
        if (!faultBox.open && back && back !== document.body && !back.disabled) back.focus();
    }

    // The fault dialog is open, or the program waits for its answer.
    function faultOpen() {
        return faultBox.open || call().faultBoxOpen() === 1;
    }

    // --- Fields and buttons ------------------------------------------------------------------
    function leaveBound(event) {
        // Moving to another window, or to the fault dialog, does not leave the field.
        if (!document.hasFocus() || faultOpen() || call().ended()) return;
        // The fault box, if one opens, gives the focus back to where it was going.
        focusAfterFault = event.relatedTarget;
        page.bridge.sendFields();
        call().leave();
        page.bridge.showField('EditY2');
        afterCall();
        if (!faultBox.open) focusAfterFault = null;
    }

    function setting() {
        page.answered();
        page.bridge.sendFields();
        call().setting();
        page.frames.describePicture();
        afterCall();
    }

    function checkedAxis() {
        return Array.from(RADIOS).find((radio) => radio.checked).value;
    }

    function checkAxis(axis) {
        for (const radio of RADIOS) radio.checked = radio.value === axis;
    }

    function start() {
        page.answered();
        call().start(checkedAxis());
        afterCall();
    }

    function exit() {
        page.answered();
        if (!call().exit()) return;
        page.pacing.stop();
        for (const control of byId('Control_Panel').querySelectorAll('input, button')) {
            control.disabled = true;
        }
        page.speedBar.disable();
        byId('ViewPart').hidden = true;
        byId('LinkBar').hidden = true;
        byId('SurfacePart').hidden = true;
        byId('Ended').hidden = false;
    }

    // Every caption keeps the one label size; one that the local face makes wider than its place
    // grows rightwards, as on the desktop.
    function fitCaptions() {
        for (const caption of document.querySelectorAll('.static')) {
            if (caption.scrollWidth > caption.clientWidth) {
                caption.style.setProperty('--w', `${caption.scrollWidth}px`);
            }
        }
    }

    function wire() {
        byId('FaultOK').addEventListener('click', answerFault);
        faultBox.addEventListener('cancel', (event) => {
            event.preventDefault();
            answerFault();
        });
        // Closed some other way (the browser may skip the cancel event).
        faultBox.addEventListener('close', () => {
            if (!faultBox.open && call().faultBoxOpen()) answerFault();
        });
        byId('Button1').addEventListener('click', setting);
        byId('Start_Button').addEventListener('click', start);
        byId('Exit_Button').addEventListener('click', exit);
        for (const name of BOUND_FIELDS) byId(name).addEventListener('blur', leaveBound);
        // A click outside the controls does not take the focus from a field, as on the desktop.
        document.addEventListener('mousedown', (event) => {
            if (!event.target.closest('input:not(:disabled), button, label.radio, dialog')) {
                event.preventDefault();
            }
        });
    }

    return { RADIOS, showFault, faultOpen, checkedAxis, checkAxis, fitCaptions, wire };
})();
