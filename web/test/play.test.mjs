// Plays the web build in headless Chromium as a player would: the page loads to the lobby, a tap
// seats the player at a dice table, a chip goes on BIG, the page is hidden in the middle of the
// round (it saves as a phone's backgrounding does), the round settles, and a reload finds the
// same gold in the browser's storage and on the screen. The screens are compared with the
// desktop's headless render of the same seed and the same save.
//   node --test web/test/          (after scripts/web.sh; CHROMIUM, TAIXIU_DESKTOP override)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.join(root, 'build/web');
const shots = path.join(root, 'build/web-test');
const savePath = '/libsdl/Brontel/TaiXiu/prefs.json';
const seed = 7;
// Where the lobby's first table's Play button and the dice table's BIG door are, and the
// lobby's gold, at 1280 x 720.
const lobbyPlay = { x: 353, y: 568 };
const bigDoor = { x: 980, y: 300 };
const goldBox = { x0: 145, y0: 60, x1: 300, y1: 98 };

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const file = path.join(dir, name);
    if (fs.existsSync(file)) return file;
  }
  return null;
}

function desktopGame() {
  if (process.env.TAIXIU_DESKTOP) return process.env.TAIXIU_DESKTOP;
  for (const build of ['release', 'debug']) {
    const file = path.join(root, 'build', build, 'taixiu');
    if (fs.existsSync(file)) return file;
  }
  return null;
}

// Serves the build folder on a free loopback port.
async function serve() {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                  '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  return server;
}

// The save as the browser keeps it in IndexedDB, parsed; null when there is none yet.
async function storedSave(page) {
  const text = await page.evaluate((key) => new Promise((done, fail) => {
    const open = indexedDB.open('/libsdl');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return done(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
      get.onerror = () => fail(get.error);
      get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
    };
  }), savePath);
  return text === null ? null : { text, values: JSON.parse(text).values };
}

const goldOf = (save) => Number(save.values.gold0.s);

// Hides the page as a switch to another tab does, waits for the save it makes to reach
// IndexedDB, and shows the page again.
async function hideAndReadSave(page) {
  const flushed = await page.evaluate(() => Module.taixiuSave.flushed);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction((before) => Module.taixiuSave.flushed > before &&
                             !Module.taixiuSave.running, flushed, { timeout: 10000 });
  const save = await storedSave(page);
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  return save;
}

async function waitForScene(page, name, timeout = 30000) {
  await page.waitForFunction((want) => window.Module && Module.taixiuScene === want, name,
                             { timeout });
}

// The mean difference of two PNG pictures' colours, 0 to 255, over the whole picture and over a
// rectangle, worked out by the browser's own decoder.
async function difference(page, fileA, fileB, box) {
  const [a, b] = [fileA, fileB].map((f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64'));
  return page.evaluate(async ({ a, b, box }) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.width !== q.width || p.height !== q.height) return { whole: 255, box: 255 };
    const mean = (x0, y0, x1, y1) => {
      let sum = 0;
      for (let y = y0; y < y1; ++y)
        for (let x = x0; x < x1; ++x)
          for (let c = 0; c < 3; ++c) {
            const i = (y * p.width + x) * 4 + c;
            sum += Math.abs(p.data[i] - q.data[i]);
          }
      return sum / ((x1 - x0) * (y1 - y0) * 3);
    };
    return { whole: mean(0, 0, p.width, p.height), box: mean(box.x0, box.y0, box.x1, box.y1) };
  }, { a, b, box });
}

// The desktop's headless picture of the lobby with the given save (none: a new player).
function desktopLobby(game, save, file) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'taixiu-web-test-'));
  try {
    if (save) fs.writeFileSync(path.join(data, 'prefs.json'), save.text);
    execFileSync(game, ['--headless', '--seed', String(seed), '--lang', 'en', '--data-dir', data,
                        '--scene', 'LobbyScene', '--screenshot', file, '--at', '2'],
                 { stdio: 'ignore', timeout: 120000 });
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

test('a player plays a round in the browser and keeps the gold across a reload', async (t) => {
  assert.ok(fs.existsSync(path.join(site, 'index.wasm')), 'no web build: run scripts/web.sh');
  const executablePath = process.env.CHROMIUM || findOnPath('chromium');
  assert.ok(executablePath, 'no chromium on PATH (apt-get install chromium), or set CHROMIUM');
  const game = desktopGame();
  assert.ok(game, 'no desktop build to compare with: build it, or set TAIXIU_DESKTOP');
  fs.mkdirSync(shots, { recursive: true });

  const server = await serve();
  const browser = await chromium.launch({
    executablePath,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
  });
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const url = `http://127.0.0.1:${server.address().port}/?seed=${seed}`;

  await t.test('the page loads to the lobby, as the desktop draws it', async () => {
    const start = Date.now();
    await page.goto(url);
    await waitForScene(page, 'LobbyScene');
    console.log(`lobby's first frame ${Date.now() - start} ms after the page was asked for`);
    await page.waitForTimeout(2000);
    const web = path.join(shots, 'lobby-new.png');
    await page.locator('#canvas').screenshot({ path: web });
    const desktop = path.join(shots, 'lobby-new-desktop.png');
    desktopLobby(game, await storedSave(page), desktop);
    // The whole picture, and the gold. (A new player's name and face are drawn at random, on
    // real time in the page and on virtual time on the desktop, so they may differ.)
    const diff = await difference(page, web, desktop, goldBox);
    console.log(`lobby difference from the desktop: ${diff.whole.toFixed(2)}, gold ${diff.box.toFixed(2)}`);
    assert.ok(diff.whole < 6, `the lobby differs from the desktop's by ${diff.whole}`);
    assert.ok(diff.box < 3, `the gold on screen differs from the desktop's by ${diff.box}`);
  });

  let betGold;
  let before;
  await t.test('a tap seats the player at a table, and a chip on BIG is saved when the page hides', async () => {
    before = await storedSave(page);
    assert.ok(before, 'a new player is saved before the first table');
    await page.mouse.click(lobbyPlay.x, lobbyPlay.y);
    await waitForScene(page, 'DiskShakeScene');
    // Bets open after the bowl's shake: the chip is offered until the gold shows it taken.
    for (let tries = 0; tries < 40; ++tries) {
      await page.mouse.click(bigDoor.x, bigDoor.y);
      await page.waitForTimeout(500);
      const save = await hideAndReadSave(page);
      if (goldOf(save) < goldOf(before)) {
        betGold = goldOf(save);
        break;
      }
    }
    assert.ok(betGold !== undefined, 'no chip was taken at the table');
    assert.equal(goldOf(before) - betGold, 10, 'one 10-gold chip is taken, and saved mid-round');
    await page.locator('#canvas').screenshot({ path: path.join(shots, 'table-bet.png') });
  });

  let settled;
  await t.test('the round settles: BIG pays 1:1 or the chip is lost, and that is saved', async () => {
    const faces = (save) => JSON.stringify(Object.entries(save.values).filter(([k]) => !k.startsWith('gold')
                                           && !/time|\//.test(k)));
    const deadline = Date.now() + 90000;
    while (Date.now() < deadline) {
      await page.waitForTimeout(2000);
      const save = await hideAndReadSave(page);
      if (faces(save) !== faces(before)) {
        settled = save;
        break;
      }
    }
    assert.ok(settled, 'the round did not settle within 90 s');
    assert.ok([betGold, betGold + 20].includes(goldOf(settled)),
              `after the round the gold is ${goldOf(settled)}, from ${betGold} with 10 on BIG`);
  });

  await t.test('a reload finds the same gold in storage and on the screen', async () => {
    await page.reload();
    await waitForScene(page, 'LobbyScene');
    await page.waitForTimeout(2000);
    const reloaded = await storedSave(page);
    assert.equal(goldOf(reloaded), goldOf(settled));
    const web = path.join(shots, 'lobby-reloaded.png');
    await page.locator('#canvas').screenshot({ path: web });
    const desktop = path.join(shots, 'lobby-reloaded-desktop.png');
    desktopLobby(game, reloaded, desktop);
    const diff = await difference(page, web, desktop, goldBox);
    // The new player's gold, drawn before the round, is told apart by the same measure.
    const stale = await difference(page, web, path.join(shots, 'lobby-new-desktop.png'), goldBox);
    console.log(`reloaded lobby difference from the desktop: ${diff.whole.toFixed(2)}, gold ` +
                `${diff.box.toFixed(2)}, from the gold before the round ${stale.box.toFixed(2)}`);
    assert.ok(diff.whole < 6, `the lobby differs from the desktop's by ${diff.whole}`);
    assert.ok(diff.box < 6, `the gold on screen differs from the desktop's with the same save by ${diff.box}`);
    assert.ok(stale.box > 3 * Math.max(diff.box, 1), 'the gold on screen is not the gold before the round');
    assert.deepEqual(errors, []);
  });
});
