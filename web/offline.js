// Offline use and installing. Over http(s), once the picture is up, a service worker (sw.js)
// keeps the page's files, so that the page opens and works without a network from then on; the
// manifest makes the page installable. Not from the disk, where there is neither.
'use strict';

HyperboloidPage.offline = (function () {
    const page = HyperboloidPage;

    // The manifest at once: from the disk there is nothing to install, and the browser may not
    // even read it there.
    if (!page.fromDisk) {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.append(manifest);
    }

    // How often, and after how long at first (doubled each time), the page asks again for a new
    // version whose worker failed to install.
    const INSTALL_RETRIES = 3;
    const INSTALL_RETRY_MS = 2000;

    // A new version of the page waits, kept whole by its own worker (sw.js), while every page
    // of the old one goes on with the old worker's files: one version never mixes with another,
    // and the page never reloads by itself in the middle of a lesson. The page says so, and its
    // Reload button lets the new worker take over and reloads; closing the page's every tab
    // does as well. The body's data-update says "ready" for tests.
    function announceUpdates(registration) {
        // The new version's worker, as its installing said: a browser may tell the page of the
        // install before registration.waiting names it.
        let waiting = null;
        const show = (worker) => {
            waiting = worker;
            if (page.byId('UpdateNotice')) return;
            const note = document.createElement('p');
            note.id = 'UpdateNotice';
            note.setAttribute('role', 'status');
            const text = qsTranslate('Page', 'A new version is ready:');
            note.textContent = `${text} `;
            const button = document.createElement('button');
            button.type = 'button';
            button.id = 'ReloadPage';
            button.textContent = qsTranslate('Page', 'Reload');
            button.addEventListener('click', () => {
                // The worker that waits as Reload is pressed, as the registration says then: the
                // one the page was told of may have been replaced since.
                const worker = registration.waiting || waiting;
                // Taken over already, from another of the page's tabs: the reload is all.
                if (worker.state !== 'installed') {
                    location.reload();
                    return;
                }
                // Once the new worker is activated, it looks after the page (its activation
                // claims the pages), so the reload is the new version's; not at any change of
                // controller, which need not be the new worker's.
                worker.addEventListener('statechange', () => {
                    if (worker.state === 'activated') location.reload();
                });
                worker.postMessage({ activate: true });
            });
            note.append(button);
            page.byId('LinkBar').after(note);
            document.body.dataset.update = 'ready';
        };
        // A worker that installs while a worker looks after the page is a new version. One whose
        // install failed (a file that did not come, a network that dropped) is asked for again a
        // little later, a few times: a passing failure then does not keep the new version away
        // until the next visit.
        let retries = 0;
        const follow = (worker) => {
            let installed = false;
            worker.addEventListener('statechange', () => {
                if (worker.state === 'installed') {
                    installed = true;
                    if (navigator.serviceWorker.controller) show(worker);
                } else if (worker.state === 'redundant' && !installed &&
                        retries < INSTALL_RETRIES) {
                    setTimeout(() => registration.update().catch(() => {}),
                        INSTALL_RETRY_MS * 2 ** retries);
                    ++retries;
                }
            });
        };
        if (registration.waiting && navigator.serviceWorker.controller) show(registration.waiting);
        if (registration.installing) follow(registration.installing);
        registration.addEventListener('updatefound', () => follow(registration.installing));
    }

    // A page the worker already looks after needs no registration, and the worker keeps a
    // catalogue as the page loads it. The page asks for a new worker at each visit itself too,
    // besides the browser's own look as the page opens, which may come late or not at all (in
    // WebKit on a loaded machine the new version's notice now and then never came). Without a
    // network the asking fails, and the page goes on as it is. On the first visit the catalogue
    // came before the worker, which is therefore told its name.
    function keep() {
        if (page.fromDisk || !('serviceWorker' in navigator)) return;
        if (navigator.serviceWorker.controller) {
            navigator.serviceWorker.getRegistration().then((registration) => {
                if (!registration) return;
                announceUpdates(registration);
                registration.update().catch(() => {});
            });
            return;
        }
        navigator.serviceWorker.register('sw.js').then((registration) => {
            announceUpdates(registration);
            return navigator.serviceWorker.ready;
        }).then((registration) => {
            if (translation.catalogue) {
                registration.active.postMessage({ keep: translation.catalogue });
            }
        }).catch(() => {
            // The page works as well without it, only not offline.
        });
    }

    return { keep };
})();
