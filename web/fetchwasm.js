// Over http(s) the browser fetches and compiles the program while the rest of the page arrives
// (app.js takes it from here). Loaded after the style sheets and the deferred scripts: placed
// before them, this and translate.js held back their loading, for which the page waits. A server
// that does not send it as application/wasm, or a browser without streaming compilation, only
// costs the compilation once every byte has arrived.
'use strict';

if (location.protocol !== 'file:' && typeof WebAssembly === 'object') {
    // A module that fails to validate, found this long after its last byte where the streaming
    // compilation has not ended by then: Firefox 140's never ends on a module cut short.
    const STREAMING_GRACE_MS = 500;

    window.hyperboloidProgram = fetch('hyperboloid.wasm').then((response) => {
        if (!response.ok) throw new Error(`hyperboloid.wasm: HTTP ${response.status}`);
        if (!WebAssembly.compileStreaming) {
            return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
        }
        const bytes = response.clone().arrayBuffer();
        const compileWhole = () => bytes.then((whole) => WebAssembly.compile(whole));
        let ended = false;
        const streamed = WebAssembly.compileStreaming(response).catch(compileWhole).finally(() => {
            ended = true;
        });
        const broken = bytes.then((whole) => new Promise((resolve, reject) => {
            setTimeout(() => {
                if (!ended && !WebAssembly.validate(whole)) compileWhole().then(resolve, reject);
            }, STREAMING_GRACE_MS);
        }));
        return Promise.race([streamed, broken]);
    });
}
