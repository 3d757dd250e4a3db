// Figures of the offline app (timings never fail anything):
//   node web/pwa/measure.js [RUNS]
// the gzipped size of what the app adds to the web build (manifest, worker, loader, icons and the
// page's new tags), and the time from navigation to the first frame of a start from the cache and of
// an offline start, over loopback, on the web build (the stand-in of tests/fixture without one).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {openProfile, waitReady} from './tests/browser.js';
import {makeBuilds} from './tests/builds.js';
import {startServer} from './tests/server.js';

const runs = Number(process.argv[2] || 15);
const gz = (buffer) => zlib.gzipSync(buffer, {level: 9}).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function added(build) {
    const out = {};
    for (const f of Object.keys(build.files).concat('sw.js')) {
        if (f === 'index.html' || !(f.startsWith('icons/') || ['manifest.webmanifest', 'pwa-loader.js', 'sw.js'].includes(f))) continue;
        out[f] = gz(fs.readFileSync(path.join(build.dir, f)));
    }
    // The page against itself without what the build step filled in after its markers.
    const page = fs.readFileSync(path.join(build.dir, 'index.html'), 'utf8');
    const bare = page.replace(/(<!-- kariera:(pwa-[a-z]+) -->)[\s\S]*?<!-- \/kariera:\2 -->/g, '$1');
    out['index.html (growth)'] = gz(Buffer.from(page)) - gz(Buffer.from(bare));
    return out;
}

function stats(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms, min ${sorted[0].toFixed(0)} ms, max ${sorted.at(-1).toFixed(0)} ms over ${values.length} starts`;
}

const builds = makeBuilds(['A']);
const server = await startServer(builds.a.dir);
const profile = await openProfile();
try {
    console.log(builds.real ? `web build: ${builds.source}` : 'no web build: the stand-in of web/pwa/tests/fixture');
    const sizes = added(builds.a);
    for (const [f, size] of Object.entries(sizes)) console.log(`  ${f.padEnd(28)} ${kb(size)} gzipped`);
    console.log(`what the app adds: ${kb(Object.values(sizes).reduce((a, b) => a + b, 0))} gzipped`);

    const page = profile.page;
    await page.goto(server.url);
    const cold = await waitReady(page);
    console.log(`first visit (from the network): first frame ${cold.at.toFixed(0)} ms`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60000});
    const start = async () => {
        await page.reload();
        return (await waitReady(page)).at;
    };
    await start();  // the worker's first start is not a player's start
    const cached = [];
    for (let i = 0; i < runs; ++i) cached.push(await start());
    console.log(`start from the cache: ${stats(cached)}`);
    server.setDown(true);
    await profile.context.setOffline(true);
    const offline = [];
    for (let i = 0; i < runs; ++i) offline.push(await start());
    console.log(`offline start: ${stats(offline)}`);
} finally {
    await profile.close();
    await server.close();
    builds.remove();
}
