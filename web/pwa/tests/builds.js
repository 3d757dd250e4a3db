// The builds the offline tests publish: build A is the web build (build-web/dist, or the folder
// KARIERA_WEB_DIST names; the small stand-in of fixture/ where neither exists), finished by the
// real build step; B and C are the same files with a change, so each is a new build.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(here, '../../..');
export const BUILD_STEP = path.join(ROOT, 'web/pwa/build-pwa.sh');

function sourceDist() {
    const wanted = process.env.KARIERA_WEB_DIST || path.join(ROOT, 'build-web/dist');
    if (fs.existsSync(path.join(wanted, 'index.html'))) return {dir: wanted, real: true};
    return {dir: path.join(here, 'fixture'), real: false};
}

// The stand-in's data file: 300 KB that compress, made the same on every run.
function writeFixtureData(dir) {
    const data = Buffer.alloc(300 * 1024);
    let x = 12345;
    for (let i = 0; i < data.length; ++i) {
        x = (x * 1103515245 + 12345) >>> 0;
        data[i] = 32 + ((x >>> 16) % 16);
    }
    fs.writeFileSync(path.join(dir, 'kariera.data'), data);
}

export function runBuildStep(dir) {
    return execFileSync('bash', [BUILD_STEP, dir], {encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe']});
}

export function readWorkerTable(dir) {
    const source = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
    const build = JSON.parse(source.match(/const BUILD = ("[^"]*");/)[1]);
    const files = JSON.parse(source.match(/const FILES = (\{[\s\S]*?\n\});/)[1]);
    return {build, files};
}

// Copies the web build into `name` under `work`, lets `change` alter it and runs the build step.
function makeBuild(source, work, name, change) {
    const dir = path.join(work, name);
    fs.cpSync(source.dir, dir, {recursive: true});
    if (!source.real) writeFixtureData(dir);
    if (change) change(dir);
    runBuildStep(dir);
    return {dir, ...readWorkerTable(dir)};
}

// The page script of the web build, the file whose change proves that a start runs one build whole.
export function gameScript(dir) {
    const scripts = fs.readdirSync(dir).filter((f) => f.endsWith('.js') && f !== 'sw.js' && f !== 'pwa-loader.js');
    return scripts.includes('kariera.js') ? 'kariera.js' : scripts.sort()[0];
}

function markBuild(label) {
    return (dir) => {
        const page = path.join(dir, 'index.html');
        fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</head>', `<meta name="kariera-test-build" content="${label}">\n</head>`));
        fs.appendFileSync(path.join(dir, gameScript(dir)), `\n// test build ${label}\n`);
    };
}

// A build whose start fails: its page loads no game and reports an error, as a broken build would.
function breakBuild(dir) {
    markBuild('Broken')(dir);
    const page = path.join(dir, 'index.html');
    const script = gameScript(dir).replace('.', '\\.');
    const html = fs.readFileSync(page, 'utf8').replace(new RegExp(`<script[^>]*src="${script}"[^>]*></script>`), '');
    const fail = "<script>addEventListener('load', () => dispatchEvent(new CustomEvent('kariera-error', {detail: {message: 'broken build'}})));</script>";
    fs.writeFileSync(page, html.replace('<!-- kariera:pwa-body -->', fail + '\n<!-- kariera:pwa-body -->'));
}

// Makes one build for each label ('Broken' for one whose start fails) (its page and script marked with it) in a fresh folder.
export function makeBuilds(labels = ['A', 'B', 'C']) {
    const source = sourceDist();
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kariera-builds-'));
    const builds = {
        real: source.real,
        source: source.dir,
        work,
        remove() {
            fs.rmSync(work, {recursive: true, force: true});
        },
    };
    for (const label of labels) builds[label.toLowerCase()] = makeBuild(source, work, label.toLowerCase(), label === 'Broken' ? breakBuild : markBuild(label));
    return builds;
}
