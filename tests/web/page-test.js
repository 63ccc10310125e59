#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// The page in headless Chromium (Debian's, driven by puppeteer-core): a level opened from
// the URL is on screen, clicks and touches land where the pictures are drawn, a won level
// is still won after a reload, a phone held in landscape plays by touch, and two fingers are
// two players. Pixels are checked against the level's own pictures (decoded by the browser)
// and against the desktop program's screenshot of the same menu.
//
//   node tests/web/page-test.js --site build-web/site --quibbet build/app/desktop/quibbet
//        [--out DIR] [--bench FILE] [--shots DIR [--shots-only 1]]
// --out keeps the screenshots; --bench writes the figures (JSON); --shots writes the
// contact sheet's pictures of the page (web_1334x750.png, web_844x390.png); --shots-only 1
// takes only those.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../app/web/serve.js');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!args.site || !args.quibbet) {
  console.error('usage: page-test.js --site DIR --quibbet EXE [--out DIR] [--bench FILE] [--shots DIR]');
  process.exit(2);
}
const ROOT = path.resolve(__dirname, '../..');
const RES = path.join(ROOT, 'res');
const CLOCK = 1700000000;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quibbet-web-'));
const out = args.out || path.join(work, 'shots');
fs.mkdirSync(out, { recursive: true });

// ---------------------------------------------------------------- the level's geometry

// The chapter set's levels, in order, by their icons (res/xml).
function levelIcons(setId) {
  const sets = fs.readFileSync(path.join(RES, 'xml/sunmodel_c.xml'), 'utf8');
  const chapters = fs.readFileSync(path.join(RES, 'xml/chapter_c.xml'), 'utf8');
  const set = new RegExp(`<item><id>${setId}</id><chapter>([^<]*)</chapter>`).exec(sets);
  const icon = {};
  for (const m of chapters.matchAll(/<item><id>(\d+)<\/id><icon>([^<]*)<\/icon>/g)) icon[m[1]] = m[2];
  return set[1].split(',').map((id) => icon[id.trim()]);
}

// "X,Y,W,H" a line: the centre and size of a difference, Y from the top.
function differences(icon, variant) {
  const text = fs.readFileSync(path.join(RES, `chapterimg/${icon}_${variant}.txt`), 'utf8');
  return text.split('\n').map((l) => l.split(',').map(Number)).filter((f) => f.length === 4 && f.every(isFinite))
    .map(([x, y, w, h]) => ({ x, y, w, h }));
}

// JPEG width and height from the start-of-frame marker.
function jpegSize(file) {
  const b = fs.readFileSync(file);
  for (let i = 2; i + 9 < b.length;) {
    if (b[i] !== 0xff) return null;
    const marker = b[i + 1], length = b.readUInt16BE(i + 2);
    if (marker >= 0xc0 && marker <= 0xc3) return { w: b.readUInt16BE(i + 7), h: b.readUInt16BE(i + 5) };
    i += 2 + length;
  }
  return null;
}

// Where the battle draws its two pictures in a viewport of vw x vh CSS pixels: the design
// area is 1334 x 750 stretched to the viewport's aspect, the frames stand at x 325 and 1009
// (scaled to the design width) and y 330, each picture at its frame's centre.
function pictureRects(vw, vh, pic) {
  const sx = vw / 1334, sy = vh / 750;
  const design = sx > sy ? { w: vw / sy, h: 750 } : { w: 1334, h: vh / sx };
  const k = vw / design.w;  // CSS pixels per design point
  const scaleX = design.w / 1334, scaleY = design.h / 750, standard = Math.min(scaleX, scaleY);
  return [325, 1009].map((x) => {
    const cx = x * scaleX * k, cy = (design.h - 330 * scaleY) * k;
    const w = pic.w * standard * k, h = pic.h * standard * k;
    return { x: cx - w / 2, y: cy - h / 2, w, h, scale: standard * k };
  });
}

const at = (rect, d) => ({ x: rect.x + d.x * rect.scale, y: rect.y + d.y * rect.scale });

// ---------------------------------------------------------------- pixels, in the browser

// Mean absolute difference (0..255) between a region (CSS pixels) of a screenshot and an
// image (a picture of the site, or a data URL) drawn over it, on the region's pixels
// inside `only` (rectangles in the image's own pixels; all of it when empty).
// With `sameRegion` the image is a second screenshot and the same region of it is taken.
async function regionDiff(page, shot, image, rect, only = [], sameRegion = false) {
  return page.evaluate(async (shot, image, rect, only, sameRegion) => {
    const load = async (url) => createImageBitmap(await (await fetch(url)).blob());
    const pixelsOf = (bitmap, w, h, sx, sy, sw, sh) => {
      const c = new OffscreenCanvas(w, h), g = c.getContext('2d');
      g.drawImage(bitmap, sx, sy, sw, sh, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const s = await load('data:image/png;base64,' + shot), img = await load(image);
    const w = Math.round(rect.w), h = Math.round(rect.h);
    const f = s.width / window.innerWidth;  // screenshot pixels per CSS pixel
    const a = pixelsOf(s, w, h, rect.x * f, rect.y * f, rect.w * f, rect.h * f);
    const b = sameRegion ? pixelsOf(img, w, h, rect.x * f, rect.y * f, rect.w * f, rect.h * f)
      : pixelsOf(img, w, h, 0, 0, img.width, img.height);
    const fx = img.width / w, fy = img.height / h;  // image pixels per compared pixel
    let sum = 0, n = 0;
    for (let y = 0; y < h; y += 2) {
      for (let x = 0; x < w; x += 2) {
        const ix = x * fx, iy = y * fy;
        if (only.length && !only.some((r) => Math.abs(ix - r.x) < r.w / 2 && Math.abs(iy - r.y) < r.h / 2)) continue;
        const i = (y * w + x) * 4;
        sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
        n += 3;
      }
    }
    return n ? sum / n : 255;
  }, shot, image, rect, only, sameRegion);
}

// Mean absolute difference between the same region of two screenshots.
async function shotDiff(page, a, b, rect) {
  return regionDiff(page, a, 'data:image/png;base64,' + b, rect, [], true);
}

// Mean brightness (0..255) of a region of a screenshot, CSS pixels.
async function brightness(page, shot, rect) {
  return page.evaluate(async (shot, rect) => {
    const s = await createImageBitmap(await (await fetch('data:image/png;base64,' + shot)).blob());
    const f = s.width / window.innerWidth, w = Math.round(rect.w), h = Math.round(rect.h);
    const g = new OffscreenCanvas(w, h).getContext('2d');
    g.drawImage(s, rect.x * f, rect.y * f, rect.w * f, rect.h * f, 0, 0, w, h);
    const a = g.getImageData(0, 0, w, h).data;
    let sum = 0;
    for (let i = 0; i < a.length; i += 4) sum += (a[i] + a[i + 1] + a[i + 2]) / 3;
    return sum / (w * h);
  }, shot, rect);
}

// Mean absolute difference between two regions of the same size of one screenshot.
async function shotDiffBetween(page, data, a, b) {
  return page.evaluate(async (data, a, b) => {
    const s = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
    const f = s.width / window.innerWidth, w = Math.round(a.w), h = Math.round(a.h);
    const crop = (r) => {
      const g = new OffscreenCanvas(w, h).getContext('2d');
      g.drawImage(s, r.x * f, r.y * f, r.w * f, r.h * f, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const p = crop(a), q = crop(b);
    let sum = 0;
    for (let i = 0; i < p.length; i += 4) sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
    return sum / (w * h * 3);
  }, data, a, b);
}

// A difference's rectangle on a picture, in CSS pixels.
const boxOf = (r, d) => ({ x: r.x + (d.x - d.w / 2) * r.scale, y: r.y + (d.y - d.h / 2) * r.scale,
  w: d.w * r.scale, h: d.h * r.scale });

// How much more a region changed than a control region of the same screen did (a miss
// tints a whole picture, and that alone must not pass for a mark).
async function markedBeyond(page, before, after, region, control) {
  return (await shotDiff(page, before, after, region)) - (await shotDiff(page, before, after, control));
}

const shot = async (page, name) => {
  const data = await page.screenshot({ encoding: 'base64' });
  if (name) fs.writeFileSync(path.join(out, name + '.png'), Buffer.from(data, 'base64'));
  return data;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Which level the battle shows, and how: the side with the base picture and the variant on
// the other (the variant's own differences match its altered copy, not the base).
async function readBattle(page, icon, vw, vh) {
  const size = jpegSize(path.join(RES, `chapterimg/${icon}_00.jpg`));
  const rects = pictureRects(vw, vh, size);
  const data = await shot(page);
  const base = `res/chapterimg/${icon}_00.jpg`;
  const onSide = [await regionDiff(page, data, base, rects[0]), await regionDiff(page, data, base, rects[1])];
  const side = onSide[0] <= onSide[1] ? 0 : 1;
  const other = rects[1 - side];
  let variant = 0, best = Infinity;
  for (const v of [1, 2]) {
    const only = differences(icon, v);
    const gap = await regionDiff(page, data, `res/chapterimg/${icon}_0${v}.jpg`, other, only) -
      await regionDiff(page, data, base, other, only);
    if (gap < best) [best, variant] = [gap, v];
  }
  return { baseDiff: onSide[side], side, variant, variantGap: best, rects, size };
}

// ---------------------------------------------------------------- the run

const results = [];
async function check(name, body) {
  try {
    await body();
    results.push([name, null]);
    console.log(`ok - ${name}`);
  } catch (e) {
    results.push([name, e]);
    console.log(`not ok - ${name}: ${e && e.message}`);
  }
}
function expect(cond, what) {
  if (!cond) throw new Error(what);
}

// The desktop program's picture of the same screen, for the menu's pixels.
function desktopShot(name, flags) {
  const file = path.join(work, name + '.png');
  execFileSync(args.quibbet, ['--headless', '--data-dir', path.join(work, 'desktop-' + name), '--clock', String(CLOCK),
    '--screenshot', file, ...flags], { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  return fs.readFileSync(file).toString('base64');
}

async function waitFor(what, ms, probe) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await probe();
    if (v) return v;
    if (Date.now() > end) throw new Error(`no ${what} within ${ms} ms`);
    await sleep(100);
  }
}

async function openPage(browser, base, query, viewport) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.qbErrors = errors;
  await page.setViewport(viewport);
  await page.goto(base + query, { waitUntil: 'load' });
  return page;
}

const started = (page) => page.evaluate(() => !!(window.Module && Module.qbStarted));
const savesStored = (page) => page.evaluate(() => Module.qbSavesStored());
const savesAtRestAfter = (page, stored) =>
  page.evaluate((n) => !Module.qbSavesPending() && Module.qbSavesStored() > n, stored);

async function tap(page, p, touch) {
  if (touch) await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
}

async function main() {
  const server = await serve(args.site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.QB_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(work, 'profile'),  // one profile: its storage outlives a reload
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=no-user-gesture-required',
      '--mute-audio'],
  });
  const bench = {};
  const icons = levelIcons(1);
  try {
    if (!args['shots-only']) await checks(browser, base, bench, icons);
    if (args.bench) fs.writeFileSync(args.bench, JSON.stringify(bench, null, 2) + '\n');
    if (args.shots) {
      await check('contact sheet pictures of the page', async () => {
        fs.mkdirSync(args.shots, { recursive: true });
        for (const [w, h, touch] of [[1334, 750, false], [844, 390, true]]) {
          const page = await openPage(browser, base, `?start=1:0&clock=${CLOCK}&lang=en`,
            { width: w, height: h, deviceScaleFactor: 1, hasTouch: touch, isMobile: touch });
          await waitFor('start', 20000, () => started(page));
          await sleep(5000);
          await page.screenshot({ path: path.join(args.shots, `web_${w}x${h}.png`) });
          await page.close();
        }
      });
    }
  } finally {
    await browser.close();
    server.close();
  }
  const failed = results.filter((r) => r[1]).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  if (Object.keys(bench).length) console.log('web figures: ' + JSON.stringify(bench));
  if (!args.out) fs.rmSync(work, { recursive: true, force: true });
  process.exit(failed ? 1 : 0);
}

async function checks(browser, base, bench, icons) {
  {
    await check('the menu opens, drawn as the desktop draws it', async () => {
      const reference = desktopShot('menu', ['--frames', '120', '--lang', 'en']);
      const page = await browser.newPage();
      let bytes = 0;
      page.on('response', async (r) => {
        const length = Number(r.headers()['content-length'] || 0);
        bytes += length;
      });
      await page.setViewport({ width: 1334, height: 750, deviceScaleFactor: 1 });
      const t0 = Date.now();
      await page.goto(base + `?lang=en&clock=${CLOCK}`);
      const full = { x: 0, y: 0, w: 1334, h: 750 };
      let diff = 255;
      await waitFor('menu', 20000, async () => {
        const asked = Date.now(), bytesThen = bytes;  // the picture is of this moment
        diff = await shotDiff(page, await shot(page), reference, full);
        if (diff < 20) [bench.menuMs, bench.bytesBeforeMenu] = [asked - t0, bytesThen];
        return diff < 20;
      });
      await shot(page, 'menu');
      expect(bench.bytesBeforeMenu < 10 * 1024 * 1024, `${bench.bytesBeforeMenu} bytes before the menu`);
      await page.close();
    });

    await check('a level from the URL: clicks find its differences, and the win outlives a reload', async () => {
      const page = await openPage(browser, base, `?start=1:0&clock=${CLOCK}`, { width: 1334, height: 750, deviceScaleFactor: 1 });
      let battle;
      await waitFor('battle of level 1:0', 20000, async () => {
        battle = (await started(page)) && await readBattle(page, icons[0], 1334, 750);
        return battle && battle.baseDiff < 12;
      });
      await sleep(1500);  // the curtain's ready-go
      await shot(page, 'level-1-0');
      expect(battle.variantGap < -5, `the altered copy matches neither variant (${battle.variantGap})`);
      const before = await shot(page);
      const storedBefore = await savesStored(page);
      const finds = differences(icons[0], battle.variant);
      const altered = battle.rects[1 - battle.side], other = battle.rects[battle.side];
      // The first find is marked on both pictures: the click landed on the drawn difference.
      await tap(page, at(altered, finds[0]), false);
      await sleep(600);
      const after = await shot(page, 'level-1-0-found');
      // Measured on the other picture, against a difference not found yet.
      const marked = await markedBeyond(page, before, after, boxOf(other, finds[0]), boxOf(other, finds[1]));
      expect(marked > 8, `no mark on the other picture after the click (${marked.toFixed(1)})`);
      for (const f of finds.slice(1)) {
        await tap(page, at(altered, f), false);
        await sleep(700);
      }
      await waitFor('saved win', 15000, () => savesAtRestAfter(page, storedBefore));
      await sleep(1500);
      await shot(page, 'level-1-0-won');
      // Back with the set alone: it opens at the level the player reached, the next one.
      await page.goto(base + `?start=1&clock=${CLOCK}`, { waitUntil: 'load' });
      await waitFor('battle of the next level', 20000, async () => {
        const next = (await started(page)) && await readBattle(page, icons[1], 1334, 750);
        return next && next.baseDiff < 12;
      });
      await shot(page, 'level-1-1-after-reload');
      expect(page.qbErrors.length === 0, 'page errors: ' + page.qbErrors.join('; '));
      await page.close();
    });

    await check('a phone held in landscape (844x390): touches land where the pictures are drawn; turned upright, the pictures stack', async () => {
      const viewport = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
      const page = await openPage(browser, base, `?start=1:2&clock=${CLOCK}`, viewport);
      let battle;
      await waitFor('battle of level 1:2', 20000, async () => {
        battle = (await started(page)) && await readBattle(page, icons[2], 844, 390);
        return battle && battle.baseDiff < 14;
      });
      await sleep(1500);
      const before = await shot(page, 'phone-level');
      const finds = differences(icons[2], battle.variant);
      const altered = battle.rects[1 - battle.side], other = battle.rects[battle.side];
      await tap(page, at(altered, finds[0]), true);
      await sleep(600);
      const after = await shot(page, 'phone-found');
      const marked = await markedBeyond(page, before, after, boxOf(other, finds[0]), boxOf(other, finds[1]));
      expect(marked > 8, `no mark on the other picture after the touch (${marked.toFixed(1)})`);
      // Turned upright, the running level lays itself out again: the game fills the frame
      // to its edges, the two pictures one above the other (the same picture but for its
      // differences, so the two areas nearly match).
      await page.setViewport({ ...viewport, width: 390, height: 844, isLandscape: false });
      await sleep(800);
      const upright = await shot(page, 'phone-upright');
      const top = await brightness(page, upright, { x: 0, y: 0, w: 390, h: 60 });
      const foot = await brightness(page, upright, { x: 0, y: 800, w: 390, h: 44 });
      const stacked = await shotDiffBetween(page, upright, { x: 30, y: 110, w: 330, h: 280 },
        { x: 30, y: 481, w: 330, h: 280 });
      const sideBySide = await shotDiffBetween(page, upright, { x: 0, y: 110, w: 195, h: 280 },
        { x: 195, y: 110, w: 195, h: 280 });
      expect(top > 60 && foot > 60 && stacked < 12 && sideBySide > 2 * stacked,
        `upright: top ${top.toFixed(1)}, foot ${foot.toFixed(1)}, stacked ${stacked.toFixed(1)}, side by side ${sideBySide.toFixed(1)}`);
      await page.close();
    });

    await check('two fingers at once are two players', async () => {
      const page = await openPage(browser, base, `?start=two&clock=${CLOCK}`,
        { width: 1334, height: 750, deviceScaleFactor: 1, hasTouch: true });
      await waitFor('start', 20000, () => started(page));
      // The players' curtains differ; once they open, both frames show the same picture
      // but for its five differences.
      const [left, right] = pictureRects(1334, 750, { w: 600, h: 540 });
      await waitFor('the match', 20000, async () => {
        const now = await shot(page);
        return (await shotDiffBetween(page, now, left, right)) < 12;
      });
      await sleep(1500);  // the ready-go title over them
      const before = await shot(page, 'two-before');
      // A point of each picture at different heights, so that neither finger's mark (drawn
      // on both pictures) stands where the other finger's does.
      const points = [{ x: 200, y: 260 }, { x: 1000, y: 520 }];
      const controls = [{ x: 450, y: 420 }, { x: 1150, y: 300 }];  // away from both and their mirrors
      const cdp = await page.target().createCDPSession();
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart',
        touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await sleep(300);
      const after = await shot(page, 'two-after');
      const box = (p) => ({ x: p.x - 30, y: p.y - 30, w: 60, h: 60 });
      for (const [i, p] of points.entries()) {
        const marked = await markedBeyond(page, before, after, box(p), box(controls[i]));
        expect(marked > 8, `player ${i + 1}'s finger left no mark (${marked.toFixed(1)})`);
      }
      await page.close();
    });

    if (args.bench) {
      await check('figures: CPU of a running battle', async () => {
        const page = await openPage(browser, base, `?start=1:3&clock=${CLOCK}`, { width: 1334, height: 750, deviceScaleFactor: 1 });
        await waitFor('start', 20000, () => started(page));
        await sleep(5000);
        const cdp = await page.target().createCDPSession();
        await cdp.send('Performance.enable');
        const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
        const a = await metric();
        await sleep(5000);
        const b = await metric();
        bench.battleMainThreadShare = (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp);
        await page.close();
      });
    }
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
