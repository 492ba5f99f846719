// The linter's rules for every script of the page, the browser tests and the benchmarks' page
// figures, run from the source tree's root (the test `lint`):
//   node tests/browser/node_modules/eslint/bin/eslint.js -c tests/browser/eslint.config.js
// The page's scripts are classic scripts sharing one global scope, so each may use what the
// others declare at their top level, and none may declare it again.
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

// What each page script declares for the others; hyperboloid.js is the built program.
const PAGE_GLOBALS = {
    'web/page.js': ['HyperboloidPage'],
    'web/translate.js': ['translation', 'qsTranslate', 'QT_TRANSLATE_NOOP', 'catalogueFor',
        'LANGUAGE_NAMES'],
    'web/speedbar.js': ['SpeedBar'],
    'web/edgelines.js': ['EdgeLines'],
    'hyperboloid.js': ['createHyperboloid'],
};

// The globals a page script sees: the browser's and the other scripts' declarations.
function pageGlobals(file) {
    const shared = {};
    for (const [declarer, names] of Object.entries(PAGE_GLOBALS)) {
        if (declarer === file) continue;
        for (const name of names) shared[name] = 'readonly';
    }
    return { ...globals.browser, ...shared };
}

const RULES = {
    ...js.configs.recommended.rules,
    'no-var': 'error',
    'prefer-const': 'error',
    eqeqeq: 'error',
    strict: ['error', 'global'],
    'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none', ignoreRestSiblings: true }],
};

module.exports = [
    { ignores: ['**/node_modules/**', 'build*/**'] },
    {
        files: ['web/*.js', 'web/sw.js.in'],
        languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: globals.browser },
        rules: RULES,
    },
    ...Object.keys(PAGE_GLOBALS).filter((file) => file.startsWith('web/')).map((file) => ({
        files: [file], languageOptions: { globals: pageGlobals(file) },
    })),
    {
        files: ['web/*.js'],
        ignores: Object.keys(PAGE_GLOBALS),
        languageOptions: { globals: pageGlobals('') },
    },
    // The service worker runs in a worker's scope, not a page's.
    {
        files: ['web/sw.js.in'],
        languageOptions: { globals: globals.serviceworker },
    },
    {
        files: ['tests/browser/**/*.js', 'bench/web/**/*.js'],
        // A case's functions that the driver hands to the page run there, in the browser's scope.
        languageOptions: {
            ecmaVersion: 2022, sourceType: 'commonjs',
            globals: { ...globals.node, ...globals.browser },
        },
        rules: RULES,
    },
];
