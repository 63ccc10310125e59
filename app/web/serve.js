#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Serves the built page on this machine only, with the headers a page with threads needs
// (cross-origin isolation: SharedArrayBuffer exists only then).
//   node app/web/serve.js SITE_DIR [PORT]     (PORT 0: any free port, printed)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.ttf': 'font/ttf',
};

function serve(root, port, host = '127.0.0.1') {
  const base = fs.realpathSync(root);
  const server = http.createServer((req, res) => {
    const headers = {
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cross-Origin-Resource-Policy': 'same-origin',
      'Cache-Control': 'no-cache',
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, headers).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch (e) {
      res.writeHead(400, headers).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    // Only files under the site, whatever the request says ("..", links out of it).
    const file = path.resolve(base, '.' + path.posix.normalize('/' + name));
    let real;
    try {
      real = fs.realpathSync(file);
    } catch (e) {
      res.writeHead(404, headers).end();
      return;
    }
    if (real !== base && !real.startsWith(base + path.sep)) {
      res.writeHead(404, headers).end();
      return;
    }
    fs.stat(real, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, headers).end();
        return;
      }
      headers['Content-Type'] = TYPES[path.extname(real)] || 'application/octet-stream';
      headers['Content-Length'] = st.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(real).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const root = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!root || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: serve.js SITE_DIR [PORT]');
    process.exit(2);
  }
  serve(root, port).then(
    (server) => console.log(`quibbet: serving ${root} at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`),
    (err) => {
      console.error(`quibbet: cannot serve on port ${port}: ${err.message}`);
      process.exit(1);
    });
}
