// The build step on its own: what it adds to a web build, that the worker's table is the build's
// files, that a second run changes nothing, and that a page without its places is refused.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import zlib from 'node:zlib';
import {BUILD_STEP, makeBuilds, runBuildStep} from './builds.js';

function walk(dir, prefix = '') {
    return fs.readdirSync(dir, {withFileTypes: true}).flatMap((e) => (e.isDirectory() ? walk(path.join(dir, e.name), `${prefix}${e.name}/`) : [prefix + e.name])).sort();
}

function snapshot(dir) {
    return Object.fromEntries(walk(dir).map((f) => [f, createHash('sha256').update(fs.readFileSync(path.join(dir, f))).digest('hex')]));
}

// The size and the top left pixel (as RGBA) of a PNG (the first pixel of the first row comes out unfiltered
// whatever its row's filter, as everything left of and above it counts as zero).
function png(file) {
    const data = fs.readFileSync(file);
    const width = data.readUInt32BE(16);
    const height = data.readUInt32BE(20);
    assert.equal(data[24], 8, 'eight bits a channel');
    const channels = {2: 3, 6: 4}[data[25]];
    assert.ok(channels, 'RGB or RGBA');
    const idat = [];
    for (let at = 8; at < data.length;) {
        const length = data.readUInt32BE(at);
        if (data.toString('latin1', at + 4, at + 8) === 'IDAT') idat.push(data.subarray(at + 8, at + 8 + length));
        at += length + 12;
    }
    const pixels = zlib.inflateSync(Buffer.concat(idat));
    const corner = [...pixels.subarray(1, 1 + channels)];
    return {width, height, corner: channels === 4 ? corner : [...corner, 255]};
}

describe('the build step', () => {
    let builds;
    before(() => {
        builds = makeBuilds(['A', 'B']);
    });
    after(() => builds && builds.remove());

    test('the worker keeps every file of the build, each under its hash, and a change makes a new build', () => {
        const {dir, build, files} = builds.a;
        const expected = Object.fromEntries(Object.entries(snapshot(dir)).filter(([f]) => f !== 'sw.js' && !/\.(gz|br)$/.test(f)));
        assert.deepEqual(files, expected);
        for (const wanted of ['index.html', 'manifest.webmanifest', 'pwa-loader.js', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/maskable-512.png']) {
            assert.ok(wanted in files, wanted);
        }
        assert.match(build, /^[0-9a-f]{16}$/);
        assert.notEqual(builds.b.build, build);
    });

    test('a second run gives the same files', () => {
        const before_ = snapshot(builds.a.dir);
        runBuildStep(builds.a.dir);
        assert.deepEqual(snapshot(builds.a.dir), before_);
    });

    test('the page links the manifest, the home-screen tags and the loader once', () => {
        const html = fs.readFileSync(path.join(builds.a.dir, 'index.html'), 'utf8');
        for (const tag of ['<link rel="manifest" href="manifest.webmanifest">', '<meta name="apple-mobile-web-app-capable" content="yes">', '<link rel="apple-touch-icon" href="icons/apple-touch-icon.png">', '<meta name="theme-color"', '<script src="pwa-loader.js"></script>']) {
            assert.equal(html.split(tag).length, 2, tag);
        }
    });

    test('the manifest describes a portrait app whose icons are the sizes it says', () => {
        const manifest = JSON.parse(fs.readFileSync(path.join(builds.a.dir, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.name, 'Kariera');
        assert.equal(manifest.start_url, './');
        assert.equal(manifest.scope, './');
        assert.equal(manifest.orientation, 'portrait');
        assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
        assert.ok(manifest.description.length > 0);
        assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort(), ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable']);
        for (const icon of manifest.icons) {
            const image = png(path.join(builds.a.dir, icon.src));
            assert.equal(`${image.width}x${image.height}`, icon.sizes, icon.src);
            // A maskable icon fills its square to the edge; the plain one keeps its rounded corners.
            const corner = icon.purpose === 'maskable' ? [0x10, 0x1a, 0x2b, 0xff] : [0, 0, 0, 0];
            assert.deepEqual(image.corner, corner, icon.src);
        }
    });

    test('the large files have gzip and brotli copies with the same bytes inside', () => {
        const files = walk(builds.a.dir);
        const large = files.filter((f) => !/\.(gz|br|png)$/.test(f) && fs.statSync(path.join(builds.a.dir, f)).size >= 1024);
        assert.ok(large.includes('index.html') && large.includes('sw.js'));
        for (const f of large) {
            const original = fs.readFileSync(path.join(builds.a.dir, f));
            assert.ok(zlib.gunzipSync(fs.readFileSync(path.join(builds.a.dir, f + '.gz'))).equals(original), f + '.gz');
            assert.ok(zlib.brotliDecompressSync(fs.readFileSync(path.join(builds.a.dir, f + '.br'))).equals(original), f + '.br');
        }
    });

    test('a folder that is not a web build is refused with a message', () => {
        const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kariera-bad-'));
        try {
            const withPage = (html) => () => fs.writeFileSync(path.join(dir, 'index.html'), html);
            const cases = [
                {name: 'no index.html', make: () => {}, status: 2, says: /usage/},
                {name: 'no head marker', make: withPage('<html><body><div id="kariera-loading"></div><!-- kariera:pwa-body --></body></html>'), status: 1, says: /no <!-- kariera:pwa-head -->/},
                {name: 'no loading screen', make: withPage('<html><head><!-- kariera:pwa-head --></head><body><!-- kariera:pwa-body --></body></html>'), status: 1, says: /kariera-loading/},
            ];
            for (const c of cases) {
                c.make();
                const result = spawnSync('bash', [BUILD_STEP, dir], {encoding: 'utf8'});
                assert.equal(result.status, c.status, c.name);
                assert.match(result.stderr, c.says, c.name);
            }
        } finally {
            fs.rmSync(dir, {recursive: true, force: true});
        }
    });
});

