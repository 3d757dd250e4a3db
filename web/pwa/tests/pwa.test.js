// The installable, offline web app in Debian's chromium: installability, the service worker taking
// over, an offline start that plays, and an update that the next start takes whole.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {openProfile, waitReady} from './browser.js';
import {gameScript, makeBuilds} from './builds.js';
import {gameState, takeStep} from './game.js';
import {startServer} from './server.js';

// What the page sees of its service worker and caches.
function offlineState(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const caches_ = {};
        for (const name of await caches.keys()) {
            const cache = await caches.open(name);
            caches_[name] = (await cache.keys()).map((r) => new URL(r.url).pathname).sort();
        }
        const mark = document.querySelector('meta[name="kariera-test-build"]');
        return {
            controlled: Boolean(navigator.serviceWorker.controller),
            waiting: Boolean(registration && registration.waiting),
            build: mark && mark.content,
            caches: caches_,
        };
    });
}

function cacheOf(build) {
    return 'kariera-build-' + build.build;
}

function pathsOf(build) {
    return Object.keys(build.files).map((f) => '/' + f).sort();
}

// Polls `fn` in the page until it gives a true value.
async function until(page, fn, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        if (await page.evaluate(fn)) return;
        if (Date.now() > end) throw new Error(`timed out waiting for ${fn}`);
        await new Promise((r) => setTimeout(r, 100));
    }
}

async function reload(page) {
    await page.reload({waitUntil: 'load'});
    await waitReady(page);
}

// A start of the app afresh: its pages closed, time for the browser to let a waiting worker take
// over (as it has when an app is opened again later), and the app opened in a new page.
async function nextStart(profile, url, {ready = true} = {}) {
    const page = await profile.context.newPage();
    for (const other of profile.context.pages()) if (other !== page) await other.close();
    const cdp = await profile.context.newCDPSession(page);
    await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('the waiting worker never took over')), 30000);
        const known = new Map();  // each event tells only of the versions that changed
        cdp.on('ServiceWorker.workerVersionUpdated', ({versions}) => {
            for (const v of versions) known.set(v.versionId, v);
            const live = [...known.values()].filter((v) => v.status !== 'redundant');
            if (live.length === 1 && live[0].status === 'activated') {
                clearTimeout(timer);
                resolve();
            }
        });
        cdp.send('ServiceWorker.enable').catch(reject);
    });
    await cdp.detach();
    await page.goto(url, {waitUntil: 'load'});
    if (ready) await waitReady(page);
    return page;
}

describe('the offline app', {concurrency: false}, () => {
    let builds;
    let server;
    let profile;
    let page;

    before(async () => {
        builds = makeBuilds(['A', 'B', 'C', 'Broken']);
        server = await startServer(builds.a.dir);
        profile = await openProfile();
        page = profile.page;
    });
    after(async () => {
        if (profile) await profile.close();
        if (server) await server.close();
        if (builds) builds.remove();
    });

    test('a first visit shows the loading screen, starts the game and installs the worker', async (t) => {
        t.diagnostic(builds.real ? `web build ${builds.source}` : 'no web build yet: the stand-in of fixture/');
        await page.goto(server.url, {waitUntil: 'load'});
        await waitReady(page);
        const progress = await page.evaluate(() => window.__kariera.events.filter((e) => e.type === 'kariera-progress').length);
        assert.ok(progress > 0, 'the download reported its progress');
        await page.waitForSelector('#kariera-loading', {state: 'hidden'});
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
        const state = await offlineState(page);
        assert.deepEqual(Object.keys(state.caches), [cacheOf(builds.a)]);
        assert.deepEqual(state.caches[cacheOf(builds.a)], pathsOf(builds.a));
    });

    test('chromium finds nothing that keeps the app from being installed', async () => {
        const cdp = await profile.context.newCDPSession(page);
        let errors;
        for (let tries = 0; tries < 50; ++tries) {
            ({installabilityErrors: errors} = await cdp.send('Page.getInstallabilityErrors'));
            if (errors.length === 0) break;
            await new Promise((r) => setTimeout(r, 200));
        }
        assert.deepEqual(errors, []);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        await cdp.detach();
    });

    test('without a network a reload starts the game from the cache and a step can be taken', async () => {
        server.setDown(true);
        await profile.context.setOffline(true);
        try {
            const asked = server.state.requests.length;
            await reload(page);
            const before_ = await gameState(page);
            await takeStep(page);
            assert.notDeepEqual(await gameState(page), before_, 'the step moved the game on');
            await reload(page);
            assert.equal(server.state.requests.length, asked, 'nothing reached the server');
            const state = await offlineState(page);
            assert.deepEqual(state.caches, {[cacheOf(builds.a)]: pathsOf(builds.a)}, 'only the build is cached, never the saved game');
        } finally {
            await profile.context.setOffline(false);
            server.setDown(false);
        }
    });

    test('a new build is fetched while the old one plays and the next start runs it whole', async () => {
        const saved = await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name).sort());
        assert.ok(saved.length > 0, 'the game keeps its save in IndexedDB');
        server.serve(builds.b.dir);
        await reload(page);
        await until(page, async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting));
        let state = await offlineState(page);
        assert.equal(state.build, 'A', 'the running start keeps its build');

        page = await nextStart(profile, server.url);
        await page.waitForFunction(() => document.querySelector('meta[name="kariera-test-build"]')?.content === 'B', null, {timeout: 30000});
        await waitReady(page);
        const script = gameScript(builds.b.dir);
        assert.match(await page.evaluate((s) => fetch(s).then((r) => r.text()), script), /\/\/ test build B\n$/);
        state = await offlineState(page);
        assert.deepEqual(state.caches, {[cacheOf(builds.b)]: pathsOf(builds.b)}, 'the old build is gone');
        assert.equal(state.waiting, false);
        assert.deepEqual(await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name).sort()), saved, 'the update kept the saved game');
    });

    test('a build whose files change during its download is never taken', async () => {
        // The worker of C arrives, but the page it downloads is still B's: a deploy caught halfway.
        server.serve(builds.b.dir);
        server.route('sw.js', builds.c.dir);
        await reload(page);
        await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update().catch(() => {});
        });
        await until(page, async () => !(await navigator.serviceWorker.getRegistration()).installing);
        await reload(page);
        const state = await offlineState(page);
        assert.equal(state.build, 'B');
        assert.equal(state.waiting, false);
        assert.deepEqual(state.caches, {[cacheOf(builds.b)]: pathsOf(builds.b)});
    });

    test('a build whose start fails still gives way to the next one', async () => {
        server.serve(builds.broken.dir);
        await reload(page);
        await until(page, async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting));
        page = await nextStart(profile, server.url, {ready: false});
        await page.waitForFunction(() => document.querySelector('meta[name="kariera-test-build"]')?.content === 'Broken', null, {timeout: 30000});

        server.serve(builds.b.dir);
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await until(page, async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting));
        page = await nextStart(profile, server.url);
        assert.equal(await page.evaluate(() => document.querySelector('meta[name="kariera-test-build"]')?.content), 'B');
        assert.deepEqual((await offlineState(page)).caches, {[cacheOf(builds.b)]: pathsOf(builds.b)});
    });
});
