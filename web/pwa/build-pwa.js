// Finishes the web build in a folder (see build-pwa.sh): icons rendered from the game's SVG, the
// manifest, the loading screen and the home-screen tags filled into index.html, the service worker
// with the build's content hash and the hash of every file, and gzip and brotli copies.
import {createHash} from 'node:crypto';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const run = promisify(execFile);
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const dist = path.resolve(process.argv[2]);

// The game's own colours: the night backdrop of its screens and the gold of its title.
const NIGHT = '#101A2B';
const ICON_SVG = path.join(root, 'assets/desktop/kariera.svg');
const METAINFO = path.join(root, 'assets/desktop/com.corvane.kariera.metainfo.xml.in');
const LANGUAGES = ['en', 'ru'];
const COMPRESS_FROM = 1024;  // smaller files gain nothing worth a second request header
const UNCOMPRESSED = new Set(['.png', '.gz', '.br']);
const MARKERS = ['pwa-head', 'pwa-body'];

function read(file) {
    return fs.readFileSync(file, 'utf8');
}

function sha256(data) {
    return createHash('sha256').update(data).digest('hex');
}

function escapeHtml(s) {
    return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// Every file under `dir` as a path relative to it with forward slashes, sorted.
function walk(dir, prefix = '') {
    const out = [];
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
        const rel = prefix + entry.name;
        if (entry.isDirectory()) out.push(...walk(path.join(dir, entry.name), rel + '/'));
        else if (entry.isFile()) out.push(rel);
    }
    return out.sort();
}

function texts() {
    const out = {};
    for (const code of LANGUAGES) {
        const lang = JSON.parse(read(path.join(root, `assets/lang/${code}.json`)));
        const key = (k) => {
            if (typeof lang[k] !== 'string') throw new Error(`assets/lang/${code}.json has no text ${k}`);
            return lang[k];
        };
        out[code] = {
            title: key('Game.Title'),
            progress: key('Loading.Progress'),
            noWasm: key('Loading.NoWasm'),
            noStorage: key('Loading.NoStorage'),
            failed: key('Loading.Failed'),
        };
    }
    return out;
}

function summary() {
    const match = read(METAINFO).match(/<summary>([^<]+)<\/summary>/);
    if (!match) throw new Error(`${METAINFO} has no summary`);
    return match[1].trim();
}

// The maskable icon: the same picture on a full-bleed backdrop, shrunk into the circle of the safe
// zone (80 % of the side) that every launcher's mask leaves whole.
function maskableSvg(svg) {
    const open = svg.match(/<svg\b[^>]*>/);
    const viewBox = open && open[0].match(/viewBox="([^"]+)"/);
    if (!viewBox) throw new Error(`${ICON_SVG} has no viewBox`);
    const inner = svg.slice(open.index + open[0].length, svg.lastIndexOf('</svg>'));
    return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 100 100">` +
           `<rect width="100" height="100" fill="${NIGHT}"/>` +
           `<svg x="10" y="10" width="80" height="80" viewBox="${viewBox[1]}">${inner}</svg></svg>\n`;
}

async function renderIcons() {
    const icons = path.join(dist, 'icons');
    fs.mkdirSync(icons, {recursive: true});
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kariera-icons-'));
    try {
        const maskable = path.join(tmp, 'maskable.svg');
        fs.writeFileSync(maskable, maskableSvg(read(ICON_SVG)));
        const jobs = [
            [ICON_SVG, 192, 'icon-192.png'],
            [ICON_SVG, 512, 'icon-512.png'],
            [maskable, 192, 'maskable-192.png'],
            [maskable, 512, 'maskable-512.png'],
            [maskable, 180, 'apple-touch-icon.png'],  // the home screen rounds it itself
        ];
        await Promise.all(jobs.map(([svg, size, name]) => run('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', path.join(icons, name), svg])));
    } finally {
        fs.rmSync(tmp, {recursive: true, force: true});
    }
}

function writeManifest(name) {
    const icon = (src, size, purpose) => ({src, sizes: `${size}x${size}`, type: 'image/png', purpose});
    const manifest = {
        id: './',
        name,
        short_name: name,
        description: summary(),
        lang: 'en',
        dir: 'ltr',
        start_url: './',
        scope: './',
        display: 'standalone',
        display_override: ['fullscreen', 'standalone'],
        orientation: 'portrait',
        theme_color: NIGHT,
        background_color: NIGHT,
        categories: ['games'],
        icons: [
            icon('icons/icon-192.png', 192, 'any'),
            icon('icons/icon-512.png', 512, 'any'),
            icon('icons/maskable-192.png', 192, 'maskable'),
            icon('icons/maskable-512.png', 512, 'maskable'),
        ],
    };
    fs.writeFileSync(path.join(dist, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');
}

// Puts `content` after the marker comment, replacing what an earlier run put there.
function fill(html, marker, content) {
    const open = `<!-- kariera:${marker} -->`;
    const close = `<!-- /kariera:${marker} -->`;
    const start = html.indexOf(open);
    if (start < 0) throw new Error(`index.html has no ${open}`);
    const after = start + open.length;
    const end = html.indexOf(close, after);
    const rest = end < 0 ? html.slice(after) : html.slice(end + close.length);
    return html.slice(0, after) + '\n' + content + '\n' + close + rest;
}

// The page names the build it belongs to, so that its loader can tell a worker of another build.
// The name is written last: the build's hash is taken over the page with an empty one.
const BUILD_TAG = '<meta name="kariera-build" content="">';

function writePage(name) {
    const file = path.join(dist, 'index.html');
    const head = [
        BUILD_TAG,
        '<link rel="manifest" href="manifest.webmanifest">',
        `<meta name="description" content="${escapeHtml(summary())}">`,
        '<meta name="mobile-web-app-capable" content="yes">',
        '<meta name="apple-mobile-web-app-capable" content="yes">',
        `<meta name="apple-mobile-web-app-title" content="${escapeHtml(name)}">`,
        '<meta name="apple-mobile-web-app-status-bar-style" content="black-translucent">',
        '<link rel="apple-touch-icon" href="icons/apple-touch-icon.png">',
        `<style>${read(path.join(here, 'loader.css')).trim()}</style>`,
    ].join('\n');
    let html = read(file);
    // The page's own colour for the browser's bars stays; a page without one gets the game's.
    const themed = /<meta name="theme-color"/.test(html.replace(/<!-- kariera:pwa-head -->[\s\S]*?<!-- \/kariera:pwa-head -->/, ''));
    html = fill(html, 'pwa-head', (themed ? '' : `<meta name="theme-color" content="${NIGHT}">\n`) + head);
    html = fill(html, 'pwa-body', '<script src="pwa-loader.js"></script>');
    if (!html.includes('id="kariera-loading"')) throw new Error('index.html has no <div id="kariera-loading">');
    fs.writeFileSync(file, html);
}

function writeLoader(allTexts) {
    const source = read(path.join(here, 'loader.js')).replace('/* KARIERA_TEXTS */ {}', JSON.stringify(allTexts));
    fs.writeFileSync(path.join(dist, 'pwa-loader.js'), source);
}

// The build's files with their hashes, and the build's own hash over all of them: a change to any
// byte of any file makes a new build.
function hashBuild() {
    const files = {};
    for (const rel of walk(dist)) {
        if (rel === 'sw.js' || rel.endsWith('.gz') || rel.endsWith('.br')) continue;
        files[rel] = sha256(fs.readFileSync(path.join(dist, rel)));
    }
    const build = sha256(Object.entries(files).map(([rel, hash]) => `${hash}  ${rel}\n`).join('')).slice(0, 16);
    const page = path.join(dist, 'index.html');
    fs.writeFileSync(page, read(page).replace(BUILD_TAG, `<meta name="kariera-build" content="${build}">`));
    files['index.html'] = sha256(fs.readFileSync(page));
    return {build, files};
}

function writeWorker({build, files}) {
    const source = read(path.join(here, 'sw.template.js'))
                       .replace("'KARIERA_BUILD'", JSON.stringify(build))
                       .replace('/* KARIERA_FILES */ {}', JSON.stringify(files, null, 4));
    fs.writeFileSync(path.join(dist, 'sw.js'), source);
}

const COPIES = [
    {ext: '.gz', make: (file) => run('sh', ['-c', 'gzip -9 -n -c "$1" > "$1.gz"', 'sh', file]), unpack: zlib.gunzipSync},
    {ext: '.br', make: (file) => run('brotli', ['-q', '11', '-f', '-o', file + '.br', file]), unpack: zlib.brotliDecompressSync},
];

// Whether `copy` holds exactly `original`: a copy left by an earlier run of an unchanged file is kept,
// which spares the slow brotli of the large files on every build.
function holds(copy, unpack, original) {
    try {
        return fs.existsSync(copy) && unpack(fs.readFileSync(copy)).equals(original);
    } catch {
        return false;
    }
}

// Writes the gzip and brotli copies of one file, keeping only those smaller than it.
async function compress(rel) {
    const file = path.join(dist, rel);
    const original = fs.readFileSync(file);
    await Promise.all(COPIES.filter((c) => !holds(file + c.ext, c.unpack, original)).map((c) => c.make(file)));
    let made = 0;
    for (const {ext} of COPIES) {
        if (fs.statSync(file + ext).size < original.length) ++made;
        else fs.rmSync(file + ext);
    }
    return made;
}

async function main() {
    fs.rmSync(path.join(dist, 'sw.js'), {force: true});

    const allTexts = texts();
    const name = allTexts.en.title;
    await renderIcons();
    writeManifest(name);
    writeLoader(allTexts);
    writePage(name);
    const hashed = hashBuild();
    writeWorker(hashed);

    const large = walk(dist).filter((rel) => !UNCOMPRESSED.has(path.extname(rel)) && fs.statSync(path.join(dist, rel)).size >= COMPRESS_FROM);
    for (const rel of walk(dist)) {
        const original = rel.replace(/\.(gz|br)$/, '');
        if (original !== rel && !large.includes(original)) fs.rmSync(path.join(dist, rel));
    }
    const copies = await Promise.all(large.map(compress));
    const count = copies.reduce((n, made) => n + made, 0);
    console.log(`build-pwa: build ${hashed.build}, ${Object.keys(hashed.files).length} files kept offline, ${count} compressed copies`);
}

main().catch((error) => {
    console.error(`build-pwa: ${error.message}`);
    process.exit(1);
});
