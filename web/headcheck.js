// The first of the deferred scripts: where the head's script did not run (it did not arrive, or
// it broke before page.js in it had begun to watch), nothing else would end the loading. The
// page then says so in the words its markup holds, in English, since no language was chosen.
'use strict';

if (typeof HyperboloidPage === 'undefined') {
    document.getElementById('Loading').hidden = true;
    document.getElementById('LoadFailed').hidden = false;
    document.body.dataset.failure = 'file';
    document.body.dataset.ready = 'failed';
}
