// The suite's shared state: the engine under test and what its driver can do, known before any
// case is registered; then, set up by suite.js before the first case, the engine's page driver
// (`page`), the served site (`server`, `site`) and the page's address (`url`).
'use strict';

// touchScreen: emulates a touch screen (a coarse pointer); deviceScale: sets the device pixel
// ratio; devTools: Chromium's DevTools protocol.
const CAN = {
    chromium: { touchScreen: true, deviceScale: true, devTools: true },
    firefox: { touchScreen: false, deviceScale: true, devTools: false },
    webkit: { touchScreen: false, deviceScale: false, devTools: false },
};

module.exports = {
    engine: '',
    can(what) {
        return CAN[this.engine][what];
    },
    engines: Object.keys(CAN),
    page: null,
    server: null,
    site: '',
    url: '',
    // The engine's page, the page loaded afresh (from the suite's server unless told otherwise).
    async openPage(url = this.url) {
        await this.page.open(url);
        return this.page;
    },
};
