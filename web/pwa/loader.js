// The loading screen and the service worker's registration. The page shell reports the download
// (kariera-progress), the first frame (kariera-ready) and a failed start (kariera-error); this script
// turns them into the loading screen, adds its own checks for WebAssembly and for storage, registers
// the service worker once the game runs and, at a start, hands over to a newer build that was fetched
// in the background the time before.
(function () {
    'use strict';

    const TEXTS = /* KARIERA_TEXTS */ {};
    const TAKE_UPDATE = 'kariera-take-update';
    const WHICH_BUILD = 'kariera-which-build';
    const HANDOVER_MS = 3000;
    const BANNER_MS = 6000;

    function language() {
        const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
        for (const tag of wanted) {
            const code = String(tag).toLowerCase().split('-')[0];
            if (TEXTS[code]) return code;
        }
        return 'en';
    }
    const text = TEXTS[language()];

    const screen = document.getElementById('kariera-loading');
    const parts = {};
    let ready = false;
    let storageMissing = false;
    let updating = false;  // this start hands over to a newer build and loads again
    const loaded = new Promise((resolve) => (document.readyState === 'complete' ? resolve() : window.addEventListener('load', resolve, {once: true})));
    // A start that failed hands over too: a broken build must not keep its fixed successor out.
    const started = new Promise((resolve) => {
        window.addEventListener('kariera-ready', resolve, {once: true});
        window.addEventListener('kariera-error', resolve, {once: true});
    });

    function element(tag, className, parent) {
        const node = document.createElement(tag);
        node.className = className;
        parent.appendChild(node);
        return node;
    }

    function build() {
        if (!screen) return;
        screen.classList.add('kl-screen');
        screen.setAttribute('role', 'status');
        const card = element('div', 'kl-card', screen);
        const icon = element('img', 'kl-icon', card);
        icon.src = 'icons/icon-192.png';
        icon.alt = '';
        element('div', 'kl-title', card).textContent = text.title;
        parts.bar = element('div', 'kl-bar', card);
        parts.fill = element('div', 'kl-fill', parts.bar);
        parts.status = element('div', 'kl-status', card);
        parts.status.textContent = text.progress.replace('{0}', '0');
        parts.message = element('div', 'kl-message', card);
        parts.message.hidden = true;
        parts.detail = element('div', 'kl-detail', card);
        parts.detail.hidden = true;
    }

    function hide() {
        if (!screen || updating) return;
        if (storageMissing) {
            showBanner();
            return;
        }
        screen.classList.add('kl-done');
        setTimeout(() => {
            screen.hidden = true;
        }, 300);
    }

    // Without storage the game plays but keeps nothing: the message stays over the first seconds
    // of the game as a band that lets every tap through.
    function showBanner() {
        screen.classList.add('kl-banner');
        setTimeout(() => {
            screen.classList.add('kl-done');
            setTimeout(() => {
                screen.hidden = true;
            }, 300);
        }, BANNER_MS);
    }

    function fail(message, detail) {
        if (!screen) return;
        // Without storage a failed start is most likely for the want of it: say that instead.
        if (storageMissing) detail = text.noStorage;
        screen.hidden = false;
        screen.classList.remove('kl-done');
        screen.classList.add('kl-failed');
        screen.setAttribute('role', 'alert');
        parts.bar.hidden = true;
        parts.status.hidden = true;
        parts.message.hidden = false;
        parts.message.textContent = message;
        if (detail) {
            parts.detail.hidden = false;
            parts.detail.textContent = detail;
        }
    }

    function warnNoStorage() {
        storageMissing = true;
        if (!screen || screen.classList.contains('kl-failed')) return;
        parts.message.hidden = false;
        parts.message.textContent = text.noStorage;
    }

    function checkStorage() {
        let request;
        try {
            request = window.indexedDB && window.indexedDB.open('kariera-storage-check');
        } catch (error) {
            request = null;
        }
        if (!request) {
            warnNoStorage();
            return;
        }
        request.onerror = (event) => {
            event.preventDefault();
            warnNoStorage();
        };
        request.onsuccess = () => {
            request.result.close();
            window.indexedDB.deleteDatabase('kariera-storage-check');
        };
    }

    function askBuild(worker) {
        return new Promise((resolve) => {
            const channel = new MessageChannel();
            channel.port1.onmessage = (event) => resolve(event.data);
            worker.postMessage(WHICH_BUILD, [channel.port2]);
            setTimeout(() => resolve(null), 2000);
        });
    }

    // At a start from the cache: a newer build that waits is taken now, before the player has done
    // anything, and a page that a worker of another build would complete (the browser may switch
    // workers on its own while a page loads) is loaded again, once, so that it runs one build whole.
    // The handover waits until this start's files have all arrived: chromium may never activate the
    // new worker when asked while the old one still answers requests.
    async function startOneBuild() {
        const worker = navigator.serviceWorker && navigator.serviceWorker.controller;
        if (!worker) return;
        const registration = await navigator.serviceWorker.getRegistration();
        if (registration && registration.waiting) {
            const waiting = registration.waiting;
            updating = true;
            await Promise.all([loaded, started]);
            navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), {once: true});
            waiting.postMessage(TAKE_UPDATE);
            // Where the browser holds the handover back, this start plays on and the new build
            // comes when the app is next opened afresh.
            setTimeout(() => {
                updating = false;
                if (ready) hide();
            }, HANDOVER_MS);
            return;
        }
        const tag = document.querySelector('meta[name="kariera-build"]');
        const build = await askBuild(worker);
        if (!tag || !build || build === tag.content) return;
        const key = 'kariera-build-reload';
        try {
            if (sessionStorage.getItem(key) === build) return;
            sessionStorage.setItem(key, build);
        } catch (error) {
            return;  // without a note of the first try, a second could loop
        }
        location.reload();
    }

    function registerWorker() {
        if (!('serviceWorker' in navigator)) return;
        navigator.serviceWorker.register('sw.js', {scope: './'}).catch((error) => {
            console.warn('kariera: the offline copy could not be set up:', error);
        });
    }

    build();
    window.addEventListener('kariera-progress', (event) => {
        const {loaded, total} = event.detail || {};
        if (!parts.fill || !(total > 0)) return;
        const percent = Math.max(0, Math.min(100, Math.floor((loaded / total) * 100)));
        parts.fill.style.width = percent + '%';
        parts.status.textContent = text.progress.replace('{0}', String(percent));
    });
    window.addEventListener('kariera-ready', () => {
        ready = true;
        if (parts.fill) parts.fill.style.width = '100%';
        hide();
        registerWorker();
    });
    window.addEventListener('kariera-error', (event) => {
        const detail = event.detail && event.detail.message;
        fail(typeof WebAssembly === 'object' ? text.failed : text.noWasm, detail || '');
    });

    if (typeof WebAssembly !== 'object') {
        fail(text.noWasm, '');
    } else {
        checkStorage();
        startOneBuild().catch((error) => console.warn('kariera: the offline copy could not be checked:', error));
    }
})();
