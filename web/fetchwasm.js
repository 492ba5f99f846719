// Over http(s) the browser fetches and compiles the program while the rest of the page arrives
// (app.js takes it from here). Loaded after the style sheets and the deferred scripts: placed
// before them, this and translate.js held back their loading, for which the page waits. A server
// that does not send it as application/wasm, or a browser without streaming compilation, only
// costs the compilation while it arrives.
'use strict';

if (location.protocol !== 'file:' && typeof WebAssembly === 'object') {
    window.hyperboloidProgram = (WebAssembly.compileStreaming
        ? WebAssembly.compileStreaming(fetch('hyperboloid.wasm'))
        : Promise.reject(new Error('no streaming compilation'))).catch(() => fetch('hyperboloid.wasm')
        .then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
}
