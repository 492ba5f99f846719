// The page's uncaught errors, rejections and console errors, kept in window.testErrors for the
// driver to take. For a driver that can add no script before a page loads (WebDriver classic,
// WebKit's), the test server puts it first in every page it serves (`watchErrorsFromLoad`); a
// page from elsewhere gets it once loaded. The page's policy lets a script of its own origin run.
'use strict';

const PATH = '/test-error-watch.js';

function watchErrors() {
    if (window.testErrors) return;
    window.testErrors = [];
    const note = (text) => window.testErrors.push(text);
    addEventListener('error', (event) => note(String(event.message || event.error)));
    addEventListener('unhandledrejection', (event) => note(String(event.reason)));
    const error = console.error.bind(console);
    console.error = (...parts) => {
        note(parts.join(' '));
        error(...parts);
    };
}

const SCRIPT = `(${watchErrors})();\n`;

// The page's markup with the watch as its first script.
function withWatch(html) {
    return html.replace(/(<meta charset="utf-8">)/i, `$1\n<script src="${PATH}"></script>`);
}

module.exports = { PATH, SCRIPT, watchErrors, withWatch };
