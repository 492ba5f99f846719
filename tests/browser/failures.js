// The failed cases of browser suites' TAP output, each with its error and where it was thrown:
// node failures.js LOG... . A failed suite's output is long, and what names the fault sits in
// its middle; this puts it at the end of the test command's output.
'use strict';

const fs = require('node:fs');

// Lines of a failure's YAML block worth reading: the error, the first frames of its stack.
const STACK_FRAMES = 3;

function failures(text) {
    const found = [];
    let current = null;
    let key = '';
    for (const line of text.split('\n')) {
        const failed = /^\s*not ok \d+ - (.*)$/.exec(line);
        if (failed) {
            current = { name: failed[1], type: '', lines: [], frames: 0, indent: 0 };
            found.push(current);
            key = '';
            continue;
        }
        if (!current) continue;
        if (/^\s*\.\.\.\s*$/.test(line)) {
            current = null;
            continue;
        }
        const field = /^\s*(\w+):(.*)$/.exec(line);
        if (field && ['duration_ms', 'failureType', 'error', 'code', 'name', 'expected',
            'actual', 'operator', 'stack'].includes(field[1])) {
            key = field[1];
            // A block's lines stand two spaces deeper than its key.
            current.indent = line.length - line.trimStart().length + 2;
            if (key === 'failureType') current.type = field[2].trim().replace(/'/g, '');
            const inline = field[2].trim();
            if (key === 'error' && inline && inline !== '|-') current.lines.push(inline);
            continue;
        }
        const own = line.slice(current.indent).trimEnd();
        if (key === 'error') current.lines.push(own);
        if (key === 'stack' && current.frames < STACK_FRAMES) {
            current.lines.push(own);
            current.frames += 1;
        }
    }
    // A group fails with its cases ('subtestsFailed'): the cases say why.
    return found.filter((failure) => failure.type !== 'subtestsFailed');
}

let count = 0;
for (const file of process.argv.slice(2)) {
    for (const { name, lines } of failures(fs.readFileSync(file, 'utf8'))) {
        count += 1;
        console.log(`not ok - ${name}`);
        for (const line of lines) console.log(`    ${line}`);
    }
}
if (!count) console.log('no failed case in the browser suites\' output');
