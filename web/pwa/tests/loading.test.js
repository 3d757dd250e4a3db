// The loading screen: its progress bar on a first visit and its messages, in the player's language,
// where the browser lacks what the game needs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {openProfile, waitReady} from './browser.js';
import {makeBuilds, ROOT} from './builds.js';
import {startServer} from './server.js';

const lang = (code) => JSON.parse(fs.readFileSync(path.join(ROOT, `assets/lang/${code}.json`), 'utf8'));

// What the loading screen shows: null for each part that is hidden.
function screenOf(page) {
    return page.evaluate(() => {
        const screen = document.getElementById('kariera-loading');
        const shown = (selector) => {
            const node = screen.querySelector(selector);
            return node && !node.hidden ? node.textContent : null;
        };
        return {hidden: screen.hidden, message: shown('.kl-message'), detail: shown('.kl-detail'), fill: screen.querySelector('.kl-fill').style.width};
    });
}

// Whether the start ended in the first frame or in an error.
function outcome(page) {
    return waitReady(page).then(
        () => 'kariera-ready',
        () => 'kariera-error');
}

describe('the loading screen', {concurrency: false}, () => {
    let builds;
    let server;
    before(async () => {
        builds = makeBuilds(['A']);
        server = await startServer(builds.a.dir);
    });
    after(async () => {
        if (server) await server.close();
        if (builds) builds.remove();
    });

    async function visit(options, check) {
        const profile = await openProfile(options);
        try {
            await profile.page.goto(server.url);
            await check(profile.page);
        } finally {
            await profile.close();
        }
    }

    test('fills its bar with the download and gives way to the game', () =>
        visit({}, async (page) => {
            await waitReady(page);
            await page.waitForSelector('#kariera-loading', {state: 'hidden'});
            const screen = await screenOf(page);
            assert.equal(screen.fill, '100%');
            assert.equal(screen.message, null);
        }));

    test('without WebAssembly it says so and the game stays away', () =>
        visit({locale: 'en-US', initScript: () => delete window.WebAssembly}, async (page) => {
            await page.waitForSelector('#kariera-loading .kl-message', {state: 'visible'});
            await page.waitForLoadState('load');
            const screen = await screenOf(page);
            assert.equal(screen.hidden, false);
            assert.equal(screen.message, lang('en')['Loading.NoWasm']);
        }));

    // A game that plays without storage keeps the message over its first seconds, in a band that
    // lets taps through to the game; one that cannot start says why.
    test('without storage it tells in Russian that nothing can be saved', () =>
        visit({locale: 'ru-RU', initScript: () => Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true})}, async (page) => {
            const ru = lang('ru');
            await page.waitForSelector('#kariera-loading .kl-message', {state: 'visible'});
            const shown = async () => {
                const {hidden, message, detail} = await screenOf(page);
                return {hidden, message, detail};
            };
            if ((await outcome(page)) === 'kariera-ready') {
                assert.deepEqual(await shown(), {hidden: false, message: ru['Loading.NoStorage'], detail: null});
                const through = await page.evaluate(() => {
                    const band = document.getElementById('kariera-loading').getBoundingClientRect();
                    const under = document.elementFromPoint(band.left + band.width / 2, band.top + band.height / 2);
                    return band.height < innerHeight / 2 && under && under.id === 'canvas';
                });
                assert.ok(through, 'the band is small and a tap on it reaches the game');
                await page.waitForSelector('#kariera-loading', {state: 'hidden', timeout: 15000});
            } else {
                assert.deepEqual(await shown(), {hidden: false, message: ru['Loading.Failed'], detail: ru['Loading.NoStorage']});
            }
        }));
});
