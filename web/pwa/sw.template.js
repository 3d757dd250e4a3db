// The game's service worker. It keeps every file of one build in a cache named after that build's
// content hash and answers the game's requests from there, so a start needs no network. A newer
// build is fetched whole in the background while the old one plays; its worker waits, and the page's
// loader hands over to it at the next start, when the old cache is removed. Every file is checked
// against the hash the build recorded for it, so a cache never holds files of two builds, even when
// the server moves to another build halfway through a download. Only the build's own files are ever
// stored: nothing the game writes (the saved game lives in IndexedDB) goes near the cache.
'use strict';

const BUILD = 'KARIERA_BUILD';
const FILES = /* KARIERA_FILES */ {};
const CACHE_PREFIX = 'kariera-build-';
const CACHE = CACHE_PREFIX + BUILD;
const TAKE_UPDATE = 'kariera-take-update';
const WHICH_BUILD = 'kariera-which-build';

const TYPES = {
    html: 'text/html; charset=utf-8',
    js: 'text/javascript; charset=utf-8',
    css: 'text/css; charset=utf-8',
    json: 'application/json',
    webmanifest: 'application/manifest+json',
    wasm: 'application/wasm',
    png: 'image/png',
    svg: 'image/svg+xml',
};

function scopeUrl(name) {
    return new URL(encodeURI(name), self.registration.scope).href;
}

function typeOf(name) {
    const dot = name.lastIndexOf('.');
    return TYPES[name.slice(dot + 1)] || 'application/octet-stream';
}

async function sha256(buffer) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
    return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// Fetches one file of this build, revalidated with the server so that no older copy of the browser's
// HTTP cache slips in, and refuses it unless its bytes are the ones this build was made with.
async function fetchVerified(name) {
    const response = await fetch(scopeUrl(name), {cache: 'no-cache', credentials: 'same-origin'});
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const body = await response.arrayBuffer();
    if ((await sha256(body)) !== FILES[name]) throw new Error(`${name} is not the file of build ${BUILD}`);
    return new Response(body, {status: 200, headers: {'Content-Type': typeOf(name)}});
}

async function precache() {
    const names = Object.keys(FILES);
    let responses;
    try {
        responses = await Promise.all(names.map(fetchVerified));
    } catch (error) {
        // The install fails and the browser tries again later; the build that plays stays as it is.
        await caches.delete(CACHE);
        throw error;
    }
    const cache = await caches.open(CACHE);
    await Promise.all(names.map((name, i) => cache.put(scopeUrl(name), responses[i])));
}

async function dropOtherBuilds() {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith(CACHE_PREFIX) && n !== CACHE).map((n) => caches.delete(n)));
    await self.clients.claim();
}

// The name of the build file a request asks for, or null for anything else (left to the network).
function buildFileOf(request) {
    if (request.method !== 'GET') return null;
    const url = new URL(request.url);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
    let name;
    try {
        name = decodeURI(url.pathname.slice(scope.pathname.length));
    } catch {
        return null;  // not a name any build file has
    }
    if (name === '' && request.mode === 'navigate') name = 'index.html';
    return Object.prototype.hasOwnProperty.call(FILES, name) ? name : null;
}

let opened = null;  // this build's cache, opened once for every request of the worker's life

async function answer(name, request) {
    opened = opened || caches.open(CACHE);
    const cache = await opened;
    const hit = await cache.match(scopeUrl(name));
    return hit || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(precache()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
self.addEventListener('message', (event) => {
    if (event.data === TAKE_UPDATE) self.skipWaiting();
    if (event.data === WHICH_BUILD && event.ports[0]) event.ports[0].postMessage(BUILD);
});
self.addEventListener('fetch', (event) => {
    const name = buildFileOf(event.request);
    if (name !== null) event.respondWith(answer(name, event.request));
});
