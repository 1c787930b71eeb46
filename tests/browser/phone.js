import { execFileSync, spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));

const PHONE = {
  viewport: { width: 844, height: 390 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
};
/** Only a hang takes this long, however busy the machine is. */
const HANG_MS = 300_000;
/** Seconds of game time. */
const PATIENCE = 30;
const GRAVITY = 9.81;

/** Serves build/web with a plain server, which compresses nothing, and opens Chromium. */
export async function openSite() {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
    cwd: `${ROOT}build/web`,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  process.on('exit', () => server.kill());
  const port = await new Promise((resolve, reject) => {
    server.on('error', reject).on('exit', reject);
    server.stdout.on(
      'data',
      (text) => /port \d+/.test(text) && resolve(/port (\d+)/.exec(text)[1]),
    );
  });
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    timeout: HANG_MS,
  });
  return {
    newPhone: (options) => Phone.create(browser, `http://127.0.0.1:${port}/`, options),
    close: () => browser.close().finally(() => server.kill()),
  };
}

/**
 * A touch phone, unless the options say otherwise, with the game's page.
 * Points are the game's: device pixels from the bottom left.
 */
export class Phone {
  errors = [];
  warnings = [];
  /** All that has come over the network, headers included. */
  bytes = 0;
  #finger = null;

  static async create(browser, address, options) {
    const model = { ...PHONE, ...options };
    const context = await browser.newContext(model);
    context.setDefaultTimeout(HANG_MS);
    return Phone.#onPage(await context.newPage(), model, address);
  }

  /** Another tab of the same browser, which shares its storage. */
  async newTab() {
    return Phone.#onPage(await this.page.context().newPage(), this.model, this.address);
  }

  static async #onPage(page, model, address) {
    const phone = Object.assign(new Phone(), { model, page, address });
    phone.cdp = await page.context().newCDPSession(page);
    // An error of a module that could not be loaded has no stack.
    page.on('pageerror', (error) => phone.errors.push(error.stack || String(error)));
    page.on('console', (message) => {
      ({ error: phone.errors, warning: phone.warnings })[message.type()]?.push(message.text());
    });
    phone.cdp.on('Network.loadingFinished', (load) => {
      phone.bytes += load.encodedDataLength;
    });
    await phone.cdp.send('Network.enable');
    await page.addInitScript({ path: `${ROOT}tests/browser/fake_device.js` });
    return phone;
  }

  close() {
    return this.page.context().close();
  }

  async open() {
    await this.page.goto(this.address);
    await this.started();
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  async started() {
    await this.page.waitForFunction(
      () => window.dryFire || !document.querySelector('#notice').hidden,
    );
    await this.uncovered();
  }

  /** Plays until the loading page, or a notice, has gone. */
  async uncovered() {
    for (
      const end = Date.now() + HANG_MS;
      !(await this.page.$('#cover.lifted'));
      await this.frames(1)
    ) {
      const stopped = await this.page.evaluate(() => !window.dryFire);
      if (stopped || Date.now() > end) throw new Error(`The game does not show: ${this.errors}`);
    }
    await this.page.waitForSelector('#cover', { state: 'hidden' });
  }

  /** Waits for a notice and gives its text. */
  async notice() {
    return (await this.page.waitForSelector('#notice p')).textContent();
  }

  frames(count) {
    return this.page.evaluate((count) => device.frames(count), count);
  }

  async wait(seconds) {
    await this.frames(await this.#framesIn(seconds));
  }

  read(query) {
    return this.page.evaluate((query) => device.read(query), query);
  }

  /** Plays until the comparison holds, for at most so many seconds of game time. */
  async until(query, comparison, expected, seconds = PATIENCE) {
    const failure = await this.page.evaluate(
      async ([query, comparison, expected, seconds]) => {
        for (let frames = seconds * device.displayRate; ; await device.frames(1)) {
          const actual = device.read(query);
          if (actual !== null && dryFire.compare(actual, comparison, expected)) return null;
          if (frames-- <= 0) return `${query} is ${actual ?? 'absent'}`;
        }
      },
      [query, comparison, expected, seconds],
    );
    if (failure) throw new Error(failure);
  }

  async press(target) {
    const { value, error } = await this.page.evaluate((target) => dryFire.point(target), target);
    if (error) throw new Error(error);
    await this.#touch('touchStart', value);
  }

  async move(dx, dy, seconds) {
    const [x, y] = this.#finger;
    const steps = await this.#framesIn(seconds);
    for (let step = 1; step <= steps; ++step) {
      await this.#touch('touchMove', [x + (dx * step) / steps, y + (dy * step) / steps]);
    }
  }

  release() {
    return this.#touch('touchEnd', this.#finger);
  }

  async tap(target) {
    await this.press(target);
    await this.release();
  }

  async tapUntil(target, query, comparison, expected) {
    const check = () => this.until(query, comparison, expected, 0);
    for (
      let taps = 0;
      taps < 2 * PATIENCE &&
      (await check().then(
        () => false,
        () => true,
      ));
      ++taps
    ) {
      await this.tap(target);
      await this.wait(0.5);
    }
    await check();
  }

  async back() {
    await this.page.evaluate(async () => {
      const moved = () => new Promise((done) => addEventListener('popstate', done, { once: true }));
      history.back();
      await moved();
      await moved(); // the page steps forward again
      await device.frames(2);
    });
  }

  shake() {
    return this.page.evaluate(async (gravity) => {
      const feel = (y) =>
        dispatchEvent(
          new DeviceMotionEvent('devicemotion', {
            accelerationIncludingGravity: { x: gravity, y, z: 0 },
          }),
        );
      feel(3 * gravity);
      await device.frames(1);
      feel(0);
    }, GRAVITY);
  }

  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /** The share of the screen where two screenshots plainly differ. */
  difference(first, second) {
    return this.page.evaluate(
      async (pictures) => {
        const [a, b] = await Promise.all(
          pictures.map(async (base64) => {
            const bytes = Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0));
            const size = { resizeWidth: 211, resizeHeight: 98, resizeQuality: 'high' };
            const context = new OffscreenCanvas(size.resizeWidth, size.resizeHeight).getContext(
              '2d',
            );
            context.drawImage(await createImageBitmap(new Blob([bytes]), size), 0, 0);
            return context.getImageData(0, 0, size.resizeWidth, size.resizeHeight).data;
          }),
        );
        let different = 0;
        for (let at = 0; at < a.length; at += 4) {
          if ([0, 1, 2].some((channel) => Math.abs(a[at + channel] - b[at + channel]) > 24))
            ++different;
        }
        return different / (a.length / 4);
      },
      [first.toString('base64'), second.toString('base64')],
    );
  }

  #framesIn(seconds) {
    return this.page.evaluate(
      (time) => Math.max(1, Math.round(time * device.displayRate)),
      seconds,
    );
  }

  async #touch(type, point) {
    this.#finger = point;
    const ratio = this.model.deviceScaleFactor;
    const [x, y] = [point[0] / ratio, this.page.viewportSize().height - point[1] / ratio];
    if (this.model.hasTouch) {
      const touchPoints = type === 'touchEnd' ? [] : [{ x, y }];
      await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    } else {
      await this.page.mouse.move(x, y);
      if (type === 'touchStart') await this.page.mouse.down();
      if (type === 'touchEnd') await this.page.mouse.up();
    }
    await this.frames(1);
  }
}
