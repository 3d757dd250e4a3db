// The loading screen: its progress bar on a first visit and its messages, in the player's language,
// where the browser lacks what the game needs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {openProfile, waitReady} from './browser.mjs';
import {makeBuilds, ROOT} from './builds.mjs';
import {startServer} from './server.mjs';

const lang = (code) => JSON.parse(fs.readFileSync(path.join(ROOT, `assets/lang/${code}.json`), 'utf8'));

function screenText(page) {
    return page.evaluate(() => {
        const screen = document.getElementById('kariera-loading');
        const shown = (selector) => {
            const node = screen.querySelector(selector);
            return node && !node.hidden ? node.textContent : null;
        };
        return {hidden: screen.hidden, message: shown('.kl-message'), button: shown('.kl-button'), fill: screen.querySelector('.kl-fill').style.width};
    });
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

    test('fills its bar with the download and gives way to the game', async () => {
        const profile = await openProfile();
        try {
            await profile.page.goto(server.url);
            await waitReady(profile.page);
            await profile.page.waitForSelector('#kariera-loading', {state: 'hidden'});
            const screen = await screenText(profile.page);
            assert.equal(screen.fill, '100%');
            assert.equal(screen.message, null);
        } finally {
            await profile.close();
        }
    });

    const cases = [
        {
            name: 'without WebAssembly it says so and the game stays away',
            options: {locale: 'en-US', initScript: () => delete window.WebAssembly},
            message: lang('en')['Loading.NoWasm'],
            button: null,
        },
        {
            name: 'without storage it warns in Russian that nothing is saved and plays on a tap',
            options: {
                locale: 'ru-RU',
                initScript: () => Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true}),
            },
            message: lang('ru')['Loading.NoStorage'],
            button: lang('ru')['Loading.PlayAnyway'],
        },
    ];
    for (const c of cases) {
        test(c.name, async () => {
            const profile = await openProfile(c.options);
            try {
                const page = profile.page;
                await page.goto(server.url);
                await page.waitForSelector('#kariera-loading .kl-message', {state: 'visible'});
                if (c.button) await waitReady(page);
                const screen = await screenText(page);
                assert.equal(screen.hidden, false, 'the message stays on screen');
                assert.equal(screen.message, c.message);
                assert.equal(screen.button, c.button);
                if (c.button) {
                    await page.tap('#kariera-loading .kl-button');
                    await page.waitForSelector('#kariera-loading', {state: 'hidden'});
                }
            } finally {
                await profile.close();
            }
        });
    }
});
