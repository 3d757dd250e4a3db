// Debian's chromium driven by playwright-core, on a profile of its own kept in a fresh folder: an
// incognito profile never installs an app nor keeps a service worker across a restart.
import {createRequire} from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {chromium} from 'playwright-core';

const require = createRequire(import.meta.url);

export const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Chromium on PATH, or the one KARIERA_CHROMIUM names, found as the page tests find it.
export function chromiumPath() {
    const found = require('../../tests/support.js').chromiumPath();
    if (!found) throw new Error('chromium is not on PATH (scripts/deps.sh web installs it; KARIERA_CHROMIUM names another)');
    return found;
}

// Records the page shell's events from the first moment of every page of the context.
function recordEvents() {
    window.__kariera = {events: []};
    for (const type of ['kariera-progress', 'kariera-ready', 'kariera-error']) {
        window.addEventListener(type, (event) => window.__kariera.events.push({type, detail: event.detail || null, at: performance.now()}));
    }
}

export async function openProfile({args = [], locale = 'en-US', initScript} = {}) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kariera-profile-'));
    const context = await chromium.launchPersistentContext(dir, {
        executablePath: chromiumPath(),
        headless: true,
        args: [...FLAGS, ...args],
        locale,
        viewport: {width: 412, height: 915},
        deviceScaleFactor: 2.625,
        isMobile: true,
        hasTouch: true,
    });
    await context.addInitScript(recordEvents);
    if (initScript) await context.addInitScript(initScript);
    const page = context.pages()[0] || (await context.newPage());
    return {
        context,
        page,
        async close() {
            await context.close();
            fs.rmSync(dir, {recursive: true, force: true});
        },
    };
}

// Waits for the shell to report its first frame (or fails with the error it reported), giving the
// player's name where the page asks for it on a first visit.
export async function waitReady(page, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        // A page that loads itself again (to take a new build) loses its context for a moment.
        const event = await page.evaluate(() => window.__kariera && window.__kariera.events.find((e) => e.type === 'kariera-ready' || e.type === 'kariera-error')).catch(() => null);
        if (event && event.type === 'kariera-error') throw new Error(`the game did not start: ${event.detail && event.detail.message}`);
        if (event) return event;
        if (await page.isVisible('#kariera-name').catch(() => false)) {
            await page.fill('#kariera-name-input', 'Tester');
            await page.tap('#kariera-name button');
        }
        if (Date.now() > end) throw new Error('the game drew no first frame');
        await new Promise((r) => setTimeout(r, 50));
    }
}
