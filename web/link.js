// Sharing a view. The address's fragment may carry a view (scene/viewlink.h): opening the page
// with it, or pasting another into the address of the open page, fills the fields and presses
// Setting (and Start when it asks), as typing would. A fragment without the view's keys (only
// the page's language, say), or whose view part did not change, leaves the panel alone. Copy
// link puts the panel's view as such an address on the clipboard.
'use strict';

HyperboloidPage.link = (function () {
    const page = HyperboloidPage;
    const byId = page.byId;
    const call = () => page.bridge.call;
    let openedView = '';
    const tell = page.statusLine(byId('LinkStatus'));

    function viewParts(fragment) {
        return page.bridge.withText(fragment, call().viewParts);
    }

    function open(fragment) {
        const view = viewParts(fragment);
        if (view === '' || view === openedView || page.panel.faultOpen() || call().ended()) return;
        openedView = view;
        const axis = page.bridge.withText(fragment,
            (text) => call().openLink(text, page.panel.checkedAxis()));
        // A link with runs carries its sender's speed; one without leaves the bar as it is.
        const speed = call().openedSpeed();
        if (speed !== 0) page.speedBar.set(speed);
        for (const name of page.bridge.EDIT_FIELDS) page.bridge.showField(name);
        page.bridge.showField('EditY2');
        page.panel.checkAxis(axis);
        page.surface.showSwitches();
        page.surface.show();
        page.frames.afterCall();
    }

    // Through the copy event, which a click may start in any page, from the disk too.
    function copyByCommand(text) {
        let done = false;
        const put = (event) => {
            event.clipboardData.setData('text/plain', text);
            event.preventDefault();
            done = true;
        };
        document.addEventListener('copy', put);
        try {
            document.execCommand('copy');
        } catch (error) {
            done = false;
        } finally {
            document.removeEventListener('copy', put);
        }
        return done ? Promise.resolve() : Promise.reject(new Error('copy refused'));
    }

    function copyText(text) {
        if (window.isSecureContext && navigator.clipboard && navigator.clipboard.writeText) {
            return navigator.clipboard.writeText(text).catch(() => copyByCommand(text));
        }
        return copyByCommand(text);
    }

    function copy() {
        page.bridge.sendFields();
        const link = call().link(page.panel.checkedAxis(), page.speedBar.value);
        const address = `${location.href.split('#')[0]}#${link}`;
        copyText(address).then(() => tell(qsTranslate('Page', 'Link copied')), () => {
            // Where the browser keeps the clipboard closed, the address bar shows the link.
            try {
                openedView = viewParts(link);
                history.replaceState(history.state, '', `#${link}`);
                tell(qsTranslate('Page',
                    'The browser refused the clipboard: the link is in the address bar'));
            } catch (error) {
                tell(qsTranslate('Page', 'The browser refused the clipboard'));
            }
        });
    }

    function wire() {
        byId('CopyLink').addEventListener('click', copy);
        open(location.hash);
        window.addEventListener('hashchange', () => open(location.hash));
    }

    return { wire };
})();
