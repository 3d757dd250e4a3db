// A static server on 127.0.0.1 for the offline tests: it serves one folder (switched to another to
// publish a new build), hands out the gzip or brotli copy of a file when the browser takes it, as a
// host that serves precompressed files does, and can go down so that every request fails as it
// would without a network.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
};

export async function startServer(root) {
    const state = {root, down: false, routes: new Map(), requests: []};
    const server = http.createServer((request, response) => {
        if (state.down) {
            request.socket.destroy();
            return;
        }
        let name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
        if (name === '' || name.endsWith('/')) name += 'index.html';
        const base = state.routes.get(name) || state.root;
        const file = path.resolve(base, name);
        state.requests.push(name);
        if (!file.startsWith(path.resolve(base) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
            return;
        }
        const headers = {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding'};
        const accepts = String(request.headers['accept-encoding'] || '');
        let body = file;
        for (const [token, ext] of [['br', '.br'], ['gzip', '.gz']]) {
            if (accepts.includes(token) && fs.existsSync(file + ext)) {
                body = file + ext;
                headers['Content-Encoding'] = token;
                break;
            }
        }
        headers['Content-Length'] = fs.statSync(body).size;
        response.writeHead(200, headers);
        fs.createReadStream(body).pipe(response);
    });
    const sockets = new Set();
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        state,
        // Publishes another build, as a deploy would.
        serve(dir) {
            state.root = dir;
            state.routes.clear();
        },
        // Serves one file from another folder: a deploy caught halfway.
        route(name, dir) {
            state.routes.set(name, dir);
        },
        setDown(down) {
            state.down = down;
            if (down) for (const socket of sockets) socket.destroy();
        },
        close() {
            for (const socket of sockets) socket.destroy();
            return new Promise((resolve) => server.close(resolve));
        },
    };
}
