// The web build's download and start: the compressed size of what a page fetches (gzip -9, as a
// server would send it), and the time from asking for the page to the lobby's first frame in
// headless Chromium, each load in a fresh browser profile; beside it the desktop's cold start to
// the lobby's first frame (headless, one frame).
//   node bench/web_load.mjs [loads]     (after scripts/web.sh and a release build)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = createRequire(path.join(root, 'web/test/package.json'))('playwright-core');
const site = path.join(root, 'build/web');
const loads = Number(process.argv[2] || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mib = (bytes) => (bytes / 1048576).toFixed(2) + ' MiB';

let total = 0;
for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const data = fs.readFileSync(path.join(site, name));
  const packed = zlib.gzipSync(data, { level: 9 }).length;
  total += packed;
  console.log(`${name.padEnd(11)} ${mib(data.length).padStart(10)}  gzip ${mib(packed)}`);
}
console.log(`download    gzip ${mib(total)}`);

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((q, r) => {
  const name = new URL(q.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
  const file = path.join(site, path.normalize(name));
  fs.readFile(file, (e, d) => e ? r.writeHead(404).end()
    : r.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' }).end(d));
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const times = [];
for (let i = 0; i < loads; ++i) {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'] });
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const start = Date.now();
  await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7`);
  await page.waitForFunction(() => window.Module && Module.taixiuScene === 'LobbyScene', null, { timeout: 60000 });
  times.push(Date.now() - start);
  await browser.close();
}
server.close();
console.log(`web: page asked for -> lobby's first frame, median of ${loads}: ${median(times)} ms (${times.join(', ')})`);

const desktop = path.join(root, 'build/release/taixiu');
if (fs.existsSync(desktop)) {
  const data = fs.mkdtempSync('/tmp/taixiu-bench-');
  const cold = [];
  for (let i = 0; i < loads; ++i) {
    const start = process.hrtime.bigint();
    execFileSync(desktop, ['--headless', '--seed', '7', '--data-dir', data, '--scene', 'LobbyScene', '--frames', '1'], { stdio: 'ignore' });
    cold.push(Number((process.hrtime.bigint() - start) / 1000000n));
  }
  fs.rmSync(data, { recursive: true, force: true });
  console.log(`desktop: start -> lobby's first frame (headless), median of ${loads}: ${median(cold)} ms (${cold.join(', ')})`);
}
