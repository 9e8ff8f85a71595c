// Drives the phone page in headless Chromium as a touch phone: reading the shown widgets, and
// touching with several fingers at once through the browser's own touch events.
import fs from 'node:fs';
import { chromium } from 'playwright-core';

// One pixel a point: a browser drawing on the processor keeps up with the match only so.
export const Phone = { width: 844, height: 390, scale: 1 };

export async function openPhone(executablePath) {
  const browser = await chromium.launch({
    executablePath,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required'],
  });
  const context = await browser.newContext({
    viewport: { width: Phone.width, height: Phone.height }, deviceScaleFactor: Phone.scale,
    isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(String(error)));
  const cdp = await context.newCDPSession(page);
  return new PhonePage(browser, page, cdp, problems);
}

export class PhonePage {
  constructor(browser, page, cdp, problems) {
    this.browser = browser;
    this.page = page;
    this.cdp = cdp;
    this.problems = problems;
    this.fingers = new Map();  // id -> {x, y}, in CSS pixels
  }

  async open(url) {
    await this.page.goto(url);
    await this.waitForGame();
  }

  async waitForGame() {
    await this.page.waitForFunction(
      () => window.Module && Module._GearvoltPageScreen && document.getElementById('loading').style.display === 'none',
      null, { timeout: 180000 });
  }

  /// The widgets shown now, with rectangles in CSS pixels.
  async screen() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const scale = canvas.width / canvas.clientWidth;
      return JSON.parse(Module.UTF8ToString(Module._GearvoltPageScreen())).map((w) => (
        { ...w, rect: w.rect.map((v) => v / scale) }));
    });
  }

  async widget(name) { return (await this.screen()).find((w) => w.name === name); }

  async waitFor(name, seconds = 60, { interactable = true } = {}) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const found = await this.widget(name);
      if (found && (!interactable || found.interactable)) return found;
      if (Date.now() > deadline) throw new Error(`${name} was not shown within ${seconds} s`);
      await this.page.waitForTimeout(100);
    }
  }

  async send(type) {
    const touchPoints = [...this.fingers].map(([id, at]) => ({ id, x: at.x, y: at.y, radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async down(id, x, y) { this.fingers.set(id, { x, y }); await this.send('touchStart'); }
  async move(id, x, y) { this.fingers.set(id, { x, y }); await this.send('touchMove'); }
  async up(id) { this.fingers.delete(id); await this.send('touchEnd'); }

  async tap(name, seconds = 60) {
    const found = await this.waitFor(name, seconds);
    const [x, y, w, h] = found.rect;
    await this.down(9, x + w / 2, y + h / 2);
    await this.page.waitForTimeout(80);
    await this.up(9);
    return found;
  }

  async shot(path) { await this.page.screenshot({ path }); }
  async close() { await this.browser.close(); }
}

/// How far apart two pictures of one size are, block by block: for each of 16x8 blocks, the mean
/// difference of its colour channels over 255, compared in a blank page of the browser.
export async function blockDifferences(browser, fileA, fileB) {
  const page = await browser.newPage();
  try {
    const urls = [fileA, fileB].map((f) => `data:image/png;base64,${fs.readFileSync(f).toString('base64')}`);
    return await page.evaluate(async (sources) => {
      const pixels = [];
      for (const source of sources) {
        const image = new Image();
        image.src = source;
        await image.decode();
        const canvas = Object.assign(document.createElement('canvas'), { width: 16, height: 8 });
        const context = canvas.getContext('2d');
        context.imageSmoothingQuality = 'high';
        context.drawImage(image, 0, 0, 16, 8);  // each block's mean colour
        pixels.push(context.getImageData(0, 0, 16, 8).data);
      }
      const out = [];
      for (let i = 0; i < pixels[0].length; i += 4) {
        let sum = 0;
        for (let c = 0; c < 3; c++) sum += Math.abs(pixels[0][i + c] - pixels[1][i + c]);
        out.push(sum / 3 / 255);
      }
      return out;
    }, urls);
  } finally {
    await page.close();
  }
}

/// The number a label shows, such as "1,250".
export function numberIn(text) { return Number(String(text).replace(/[^0-9]/g, '')); }
