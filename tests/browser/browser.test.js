import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import { after, before, describe, it } from 'node:test';

import { openSite, ROOT } from './phone.js';
import { playScript } from './script.js';

const JOURNEYS = `${ROOT}tests/journeys`;
const SHOTS = `${ROOT}build/wasm/shots`;
const MOST_BYTES_BEFORE_MENU = 5_000_000;
const MINUTE_MS = 60_000;
/** How long a login page stands in for the site's files: long enough for a pause of 16 s. */
const LOGIN_MS = 20_000;
/** How soon a browser that can't run the game is told so. */
const NOTICE_MS = 5000;
/** A slow phone line: 1.6 Mbit/s each way, 150 ms each way. */
const SLOW_LINE = {
  offline: false,
  latency: 150,
  downloadThroughput: 200_000,
  uploadThroughput: 200_000,
};
/** The share of the screen in which two shots of the same moment may differ. */
const MOST_DIFFERENCE = 0.01;
/** Where the pixels don't matter, fewer are quicker. */
const SMALL = { deviceScaleFactor: 1 };

/**
 * Serves build/web as a server may that sends neither a length nor chunks, and closes the
 * connection half way through each file.
 */
function serveCutShort() {
  const server = net.createServer((socket) => {
    socket.once('data', (request) => {
      const file = /^GET \/([^ ?]*)/.exec(request)[1];
      const bytes = fs.readFileSync(`${ROOT}build/web/${decodeURIComponent(file)}`);
      socket.end(
        Buffer.concat([
          Buffer.from('HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n'),
          bytes.subarray(0, bytes.length / 2),
        ]),
      );
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

describe('the game in Chromium', () => {
  let site;
  let cuttingServer;
  before(async () => {
    site = await openSite();
    cuttingServer = await serveCutShort();
  });
  after(() => Promise.all([site.close(), cuttingServer.close()]));

  const onPhone = (name, options, play) =>
    it(name, async (test) => {
      const phone = await site.newPhone(options);
      try {
        await play(phone, test);
        assert.deepEqual(phone.errors, []);
      } catch (error) {
        await phone.page.screenshot({ path: `${SHOTS}/failed/${name}.png` });
        throw error;
      } finally {
        await phone.close();
      }
    });
  const toMenu = (phone) => playScript(phone, `${JOURNEYS}/to_menu.steps`);

  onPhone('plays a first visit as the desktop does', {}, async (phone, test) => {
    fs.mkdirSync(`${SHOTS}/desktop`, { recursive: true });
    execFileSync(`${ROOT}build/release/playtest`, [`${JOURNEYS}/phone.play`], {
      cwd: `${SHOTS}/desktop`,
    });

    await phone.open();
    await playScript(phone, `${JOURNEYS}/phone.play`, async (name) => {
      const shot = await phone.page.screenshot({ path: `${SHOTS}/browser/${name}` });
      if (name === 'menu.png') {
        test.diagnostic(`${phone.bytes} bytes until the menu showed its first weapons`);
        assert.ok(phone.bytes <= MOST_BYTES_BEFORE_MENU, `${phone.bytes} bytes`);
      }
      const difference = await phone.difference(shot, fs.readFileSync(`${SHOTS}/desktop/${name}`));
      test.diagnostic(`${name} differs in ${(100 * difference).toFixed(2)}%`);
      assert.ok(difference <= MOST_DIFFERENCE, `it differs in ${difference} of the screen`);
    });
    assert.ok(await phone.page.evaluate(() => document.fullscreenElement), 'it is in full screen');
    assert.ok(await phone.page.evaluate(() => device.sounds > 0), 'sounds were played');
    assert.deepEqual(phone.warnings, []);
  });

  onPhone('outlives a failed download, a lost context and a full storage', SMALL, async (phone) => {
    await phone.page.addInitScript(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('Full', 'QuotaExceededError');
      };
    });
    await phone.page.route('**/TOLV_1.webp*', (route) => route.fulfill({ status: 404 }), {
      times: 1,
    });
    await phone.open();
    await toMenu(phone);
    assert.match(phone.errors.splice(0).join(), /Gun Loaded Failed.*TOLV_1/);

    // The tile asks again when it comes back into view.
    await phone.tapUntil('nextGun', 'carousel:*.Index', '==', '4');
    await phone.tapUntil('previousGun', 'carousel:*.Index', '==', '0');
    await phone.until('Tile_TOLV_1:*.HasWeapon', '==', 'true');
    await phone.until('Tile_TOLV_2:*.HasWeapon', '==', 'true');
    await phone.wait(1);
    assert.equal(phone.warnings.filter((line) => line.includes("can't be saved")).length, 1);

    const before = await phone.page.screenshot();
    const loss = await phone.page.evaluateHandle(() =>
      document.querySelector('canvas').getContext('webgl2').getExtension('WEBGL_lose_context'),
    );
    await loss.evaluate((extension) => extension.loseContext());
    assert.match(await phone.notice(), /graphics/);
    await loss.evaluate((extension) => extension.restoreContext());
    await phone.uncovered();
    await phone.frames(1);
    assert.ok((await phone.difference(before, await phone.page.screenshot())) <= MOST_DIFFERENCE);
  });

  /** Runs in the page: the storage refuses as `window.refusal` names, which the test may change. */
  const refuseStorage = (refusal) => {
    window.refusal = refusal;
    const refuse = (name) => {
      if (window.refusal === name) throw new DOMException('Refused', name);
    };
    const { setItem } = Storage.prototype;
    Storage.prototype.setItem = function (...item) {
      refuse('QuotaExceededError');
      return setItem.apply(this, item);
    };
    const owner = Object.hasOwn(window, 'localStorage') ? window : Window.prototype;
    const storage = Object.getOwnPropertyDescriptor(owner, 'localStorage').get;
    Object.defineProperty(window, 'localStorage', {
      get() {
        refuse('SecurityError');
        return storage.call(window);
      },
    });
  };
  for (const [storage, refusal, fromStart] of [
    ['a full storage', 'QuotaExceededError', true],
    ['a blocked storage', 'SecurityError', true],
    ['a storage that fills up in play', 'QuotaExceededError', false],
  ]) {
    onPhone(`says while ${storage} can't save, and saves once it can`, SMALL, async (phone) => {
      await phone.page.addInitScript(refuseStorage, fromStart ? refusal : null);
      await phone.open();
      await toMenu(phone);
      await phone.page.evaluate((refusal) => (window.refusal = refusal), refusal);
      await phone.tapUntil('nextGun', 'carousel:*.Index', '==', '1');
      await phone.until('saveWarning/line.active', '==', 'true');
      await phone.page.screenshot({ path: `${SHOTS}/save-warning/${storage}.png` });

      await phone.page.evaluate(() => (window.refusal = null));
      await phone.until('saveWarning/line.active', '==', 'false');
      const saved = JSON.parse(await phone.page.evaluate(() => localStorage['com.talven.dryfire']));
      assert.equal(saved['LastOrCurrentSelectGunId1.0'], await phone.read('menuPanel:*.WeaponId'));
      assert.equal(phone.warnings.filter((line) => line.includes("can't be saved")).length, 1);
    });
  }

  const waitingForConnection = (phone) => phone.page.isVisible('#waiting');
  /** The browser's own word on each request that the connection or the server refused. */
  const forgetRefusals = (phone) => {
    phone.errors = phone.errors.filter(
      (line) => !/ERR_INTERNET_DISCONNECTED|Failed to load resource: the server/.test(line),
    );
  };
  /** Plays, as the tests' clock allows, until the real time `end`. */
  const playUntil = async (phone, end) => {
    while (Date.now() < end) await phone.frames(5);
  };
  /** Plays, as the tests' clock allows, while `going` holds, for at most a minute of real time. */
  const playWhile = async (phone, going) => {
    for (const end = Date.now() + MINUTE_MS; going() && Date.now() < end; ) await phone.frames(5);
  };
  /**
   * Answers each request for a file so from the first for a minute of real time, and lets it
   * through after that. Gives the times of the tries in that minute and of the first after it.
   */
  const refuseForAMinute = async (phone, file, answer) => {
    const times = { tries: [], came: null };
    await phone.page.route(`**/${file}*`, (route) => {
      if (times.tries.length && Date.now() > times.tries[0] + MINUTE_MS) {
        times.came ??= Date.now();
        return route.fallback();
      }
      times.tries.push(Date.now());
      return route.fulfill(answer);
    });
    return times;
  };

  // The page's own scripts and the program's glue come after index.html, where a cut can't be
  // helped. One that is cut off once comes when tried again; one that the server lacks is named.
  for (const [script, answer, outcome] of [
    ['input.js', 'internetdisconnected', 'the game'],
    ['dryfire.js', 'connectionreset', 'the game'],
    ['session.js', 404, 'the notice'],
  ]) {
    onPhone(`shows ${outcome} when ${script} is refused with ${answer}`, SMALL, async (phone) => {
      await phone.page.route(
        `**/${script}*`,
        (route) => (answer === 404 ? route.fulfill({ status: 404 }) : route.abort(answer)),
        { times: 1 },
      );
      let loads = 0;
      phone.page.on('load', () => ++loads);
      await phone.page.goto(phone.address);
      await phone.page.waitForFunction(
        () => window.dryFire || !document.querySelector('#notice').hidden,
        null,
        { timeout: MINUTE_MS },
      );
      if (outcome === 'the game') {
        await phone.uncovered();
        await phone.until('AcceptConsent.active', '==', 'true');
        forgetRefusals(phone);
        phone.errors = phone.errors.filter((line) => !line.includes('ERR_CONNECTION_RESET'));
      } else {
        const notice = await phone.notice();
        assert.match(notice, /could not be loaded\. .*missing from the server/);
        assert.doesNotMatch(notice, /connection/);
        assert.ok(await phone.page.isVisible('text=Try again'));
        assert.match(phone.errors.splice(0).join(), new RegExp(`${script}.*404`));
      }
      assert.equal(loads, 1, 'the page was loaded once');
      if (outcome === 'the notice') {
        // The server has the file by now.
        await Promise.all([phone.page.waitForEvent('load'), phone.page.click('text=Try again')]);
        await phone.started();
      }
    });
  }

  // A server that sends no length, and closes the connection half way, leaves a copy that the
  // browser takes for whole. The first copy of each file here comes so.
  for (const [files, pattern] of [
    ['the program', '**/dryfire.wasm.zz*'],
    ["the weapons' pictures", '**/weapons/**/*.webp*'],
  ]) {
    onPhone(`mends ${files}, which came short without a length`, SMALL, async (phone) => {
      const cut = new Set();
      await phone.page.route(pattern, (route) => {
        const address = new URL(route.request().url());
        if (cut.has(address.pathname)) return route.fallback();
        cut.add(address.pathname);
        address.port = cuttingServer.address().port;
        return route.continue({ url: address.href });
      });
      let loads = 0;
      phone.page.on('load', () => ++loads);
      await phone.open();
      await toMenu(phone);
      const weapon = await phone.read('menuPanel:*.WeaponId');
      await phone.until(`Tile_${weapon}:*.HasWeapon`, '==', 'true');
      assert.ok(cut.size > 0, 'a file came short');
      assert.equal(loads, 1, 'the page was loaded once');
    });
  }

  // A browser that can't run the page's modules, as one without import maps can't, or that lacks
  // what the game needs: Safari 15 has neither import maps nor DecompressionStream.
  for (const [browser, lacks] of [
    ['without import maps', []],
    ['as old as Safari 15', ['DecompressionStream', 'HTMLScriptElement.supports']],
  ]) {
    onPhone(`tells a browser ${browser} that it is too old`, SMALL, async (phone) => {
      await phone.page.route(phone.address, async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace(/<script type="importmap">.*?<\/script>/s, '');
        await route.fulfill({ response, body });
      });
      await phone.page.addInitScript((lacks) => {
        for (const name of lacks) {
          const path = name.split('.');
          const key = path.pop();
          delete path.reduce((owner, step) => owner[step], window)[key];
        }
      }, lacks);
      await phone.page.goto(phone.address);
      await phone.page.waitForSelector('#notice p', { timeout: NOTICE_MS });
      assert.equal(await phone.page.textContent('#notice p'), 'Dry Fire needs a newer browser.');
      assert.ok(!(await phone.page.isVisible('#notice button')));
      assert.match(phone.errors.splice(0).join(), /resolve module specifier/);
    });
  }

  onPhone('asks a busy server again now and then, as it asks', SMALL, async (phone) => {
    await phone.cdp.send('Network.emulateNetworkConditions', SLOW_LINE);
    // The first weapons' pictures, for which their tiles wait.
    const busy = await refuseForAMinute(phone, 'TOLV_1.webp', { status: 503 });
    const asking = await refuseForAMinute(phone, 'TOLV_2.webp', {
      status: 429,
      headers: { 'Retry-After': '25' },
    });
    await phone.open();
    await playScript(phone, `${JOURNEYS}/consent.steps`);
    await playUntil(phone, Date.now() + MINUTE_MS / 2);
    assert.match(await phone.page.textContent('#waiting'), /server/);
    await playUntil(phone, Math.max(busy.tries[0], asking.tries[0]) + MINUTE_MS);
    assert.ok(busy.tries.length <= 8, `${busy.tries.length} tries in a minute`);
    assert.ok(asking.tries.length <= 3, `${asking.tries.length} tries in a minute`);

    await playScript(phone, `${JOURNEYS}/continue.steps`);
    // Each came at its next try once the server answered: no pause is longer than 30 s.
    for (const { tries, came } of [busy, asking]) {
      const after = came - tries.at(-1);
      assert.ok(after <= 31_000, `it came ${after} ms after the last refusal`);
    }
    await phone.until('Tile_TOLV_1:*.HasWeapon', '==', 'true');
    await phone.until('Tile_TOLV_2:*.HasWeapon', '==', 'true');
    forgetRefusals(phone);
  });

  // A server that asks to be left alone for an hour, in seconds or until a date, is asked again
  // after the longest pause, with the word meanwhile: it may well be itself again by then.
  for (const [files, file, retryAfter, toFile, fromFile] of [
    [
      'the program',
      'dryfire.wasm.zz',
      '3600',
      (phone) => phone.page.goto(phone.address),
      (phone) => phone.started().then(() => toMenu(phone)),
    ],
    [
      "a weapon's picture",
      'TOLV_1.webp',
      'Fri, 01 Jan 2100 00:00:00 GMT',
      (phone) => phone.open().then(() => playScript(phone, `${JOURNEYS}/consent.steps`)),
      (phone) => playScript(phone, `${JOURNEYS}/continue.steps`),
    ],
  ]) {
    onPhone(`asks again for ${files} in 30 s, not the hour asked`, SMALL, async (phone) => {
      const tries = [];
      await phone.page.route(`**/${file}*`, (route) => {
        if (tries.push(Date.now()) > 1) return route.fallback();
        return route.fulfill({ status: 503, headers: { 'Retry-After': retryAfter } });
      });
      await toFile(phone);
      await playWhile(phone, () => !tries.length);
      await phone.frames(5);
      assert.match(await phone.page.textContent('#waiting'), /server/);
      await playWhile(phone, () => tries.length < 2);
      const after = (tries[1] ?? Date.now()) - tries[0];
      assert.ok(after <= 31_000, `it was asked again ${after} ms after the refusal`);

      await fromFile(phone);
      await phone.until('Tile_TOLV_1:*.HasWeapon', '==', 'true');
      assert.ok(!(await waitingForConnection(phone)));
      forgetRefusals(phone);
    });
  }

  // A hotel's login page stands in for every file until the player has logged in. The weapon on
  // show waits for it, as for the connection, and asks at once when it comes back into view.
  onPhone('keeps the weapon on show coming behind a login page', SMALL, async (phone) => {
    await phone.open();
    await toMenu(phone);
    const logins = [];
    await phone.page.route(/\.(zz|webp)(\?|$)/, (route) => {
      if (!logins.length || Date.now() < logins[0] + LOGIN_MS) {
        logins.push(Date.now());
        return route.fulfill({ contentType: 'text/html', body: '<form>Log in</form>' });
      }
      return route.fallback();
    });
    await phone.tapUntil('nextGun', 'carousel:*.Index', '==', '3');
    const tile = `Tile_${await phone.read('menuPanel:*.WeaponId')}`;
    // Well past the fourth such copy of each of its files.
    await playUntil(phone, logins[0] + LOGIN_MS);
    assert.ok(logins.length >= 4, `${logins.length} login pages`);
    assert.equal(await phone.read(`${tile}/spinner.active`), 'true', 'it looks like it is loading');
    assert.match(await phone.page.textContent('#waiting'), /connection/);

    await phone.tapUntil('previousGun', 'carousel:*.Index', '==', '2');
    await phone.tapUntil('nextGun', 'carousel:*.Index', '==', '3');
    await phone.until(`${tile}:*.HasWeapon`, '==', 'true', 5);
    await phone.frames(1);
    assert.ok(!(await waitingForConnection(phone)));
  });

  onPhone('asks now and then for a picture that the server lacks', SMALL, async (phone) => {
    const backdrop = await refuseForAMinute(phone, 'MenuBackdrop.webp', { status: 404 });
    await phone.open();
    await toMenu(phone);
    await playUntil(phone, backdrop.tries[0] + MINUTE_MS);
    assert.ok(backdrop.tries.length <= 6, `${backdrop.tries.length} tries in a minute`);
    const warnings = phone.warnings.filter((line) => line.includes('MenuBackdrop'));
    assert.equal(warnings.length, 1, warnings.join('\n'));
    forgetRefusals(phone);
  });

  onPhone('waits for the connection before it shows the first pictures', SMALL, async (phone) => {
    const content = /\/content\//;
    await phone.page.route(content, (route) => route.abort('internetdisconnected'));
    await phone.page.goto(phone.address);
    await phone.page.waitForFunction(() => window.dryFire);
    await phone.wait(3);
    assert.equal(await phone.page.$('#cover.lifted'), null, 'the loading page stays');
    assert.ok(await waitingForConnection(phone), 'it says what it waits for');
    assert.match(await phone.page.textContent('#waiting'), /connection/);

    await phone.page.unroute(content);
    await phone.uncovered();
    assert.ok(!(await waitingForConnection(phone)));
    await toMenu(phone);
    await phone.until('Tile_TOLV_1:*.HasWeapon', '==', 'true');
    forgetRefusals(phone);
    // Each file came in the end: none failed.
    assert.deepEqual(
      phone.warnings.filter((line) => !line.includes('waiting for the connection')),
      [],
    );
  });

  onPhone('brings the weapon on show once the connection is back', SMALL, async (phone) => {
    await phone.open();
    await toMenu(phone);
    await phone.page.context().setOffline(true);
    await phone.tapUntil('nextGun', 'carousel:*.Index', '==', '3');
    const tile = `Tile_${await phone.read('menuPanel:*.WeaponId')}`;
    await phone.wait(2);
    assert.ok(await waitingForConnection(phone), 'it says what it waits for');
    assert.equal(await phone.read(`${tile}:*.HasWeapon`), 'false');
    // The menu goes on answering, and an empty pedestal takes a tap in its stride.
    await phone.tap(tile);
    await phone.tapUntil('previousGun', 'carousel:*.Index', '==', '2');
    await phone.tapUntil('nextGun', 'carousel:*.Index', '==', '3');

    await phone.page.context().setOffline(false);
    await phone.until(`${tile}:*.HasWeapon`, '==', 'true', 5);
    assert.equal(await phone.read('carousel:*.Index'), '3');
    await phone.frames(1);
    assert.ok(!(await waitingForConnection(phone)));
    forgetRefusals(phone);
  });

  onPhone('keeps a damaged save under another key', SMALL, async (phone) => {
    const damaged = '{"cut off":12';
    await phone.page.addInitScript(
      (text) => localStorage.setItem('com.talven.dryfire', text),
      damaged,
    );
    await phone.open();
    await toMenu(phone);
    const stored = await phone.page.evaluate(() => ({ ...localStorage }));
    assert.equal(stored['com.talven.dryfire.damaged-1'], damaged);
    assert.notDeepEqual(JSON.parse(stored['com.talven.dryfire']), {});
  });

  onPhone('lets one of two tabs play, and keeps all that each did', SMALL, async (first) => {
    const elsewhere = 'Dry Fire is open in another tab.';
    const openWeapon = (phone) =>
      playScript(phone, `${JOURNEYS}/open_weapon.steps`, null, ['RIFLE_1']);
    const rollSkin = async (phone) => {
      await playScript(phone, `${JOURNEYS}/dressing/begin.steps`);
      await phone.tap('random-skin');
      await phone.wait(1); // long enough to be saved
    };
    const playHere = async (phone) => {
      await phone.started();
      await playScript(phone, `${JOURNEYS}/continue.steps`);
    };

    await first.open();
    await toMenu(first);
    await openWeapon(first);
    await rollSkin(first);
    const second = await first.newTab();
    // Its channels, which the test shuts later, as if the tab were frozen.
    await second.page.addInitScript(() => {
      const Channel = BroadcastChannel;
      window.channels = [];
      window.BroadcastChannel = class extends Channel {
        constructor(name) {
          super(name);
          channels.push(this);
        }
      };
    });
    // A tab behind another gets a frame a second.
    await second.page.bringToFront();
    await second.page.goto(second.address);
    assert.equal(await second.notice(), elsewhere);
    await second.page.screenshot({ path: `${SHOTS}/tabs/waiting.png` });
    await second.page.click('text=Play here');
    await playHere(second);
    await openWeapon(second);
    await rollSkin(second);
    assert.equal(await first.notice(), elsewhere);
    await first.page.screenshot({ path: `${SHOTS}/tabs/taken.png` });

    // A tab that doesn't answer has the game taken from it after a while.
    await second.page.evaluate(() => channels.forEach((channel) => channel.close()));
    await first.page.bringToFront();
    await Promise.all([first.page.waitForEvent('load'), first.page.click('text=Play here')]);
    while (!(await first.page.evaluate(() => window.dryFire))) await first.frames(5);
    await playHere(first);
    await openWeapon(first);
    await first.wait(1); // long enough to be saved
    assert.equal(await second.notice(), elsewhere);

    const saved = JSON.parse(
      await first.page.evaluate(() => localStorage.getItem('com.talven.dryfire')),
    );
    assert.deepEqual([saved.GunOpenCount, saved.RandomCamoCount], [3, 2]);
    assert.deepEqual(second.errors, []);
  });

  const computer = { ...SMALL, isMobile: false, hasTouch: false };
  onPhone('follows the display, the window and the mouse, and quits', computer, async (phone) => {
    await phone.open();
    const stepsIn = (frames, displayRate) =>
      phone.page.evaluate(
        async ([frames, displayRate]) => {
          device.displayRate = displayRate;
          const times = new Set([dryFire.time()]);
          for (; frames > 0; --frames) times.add(await device.frames(1).then(() => dryFire.time()));
          device.displayRate = 30;
          return times.size - 1;
        },
        [frames, displayRate],
      );
    await phone.until('AcceptConsent.active', '==', 'true');
    for (const rate of [60, 90, 144]) {
      assert.ok(Math.abs((await stepsIn(rate / 2, rate)) - 30) <= 1, `60 a second at ${rate} Hz`);
    }
    await phone.setHidden(true);
    assert.equal(await stepsIn(5, 30), 0);
    await phone.setHidden(false);

    await phone.page.setViewportSize({ width: 700, height: 400 });
    await phone.until('ConsentForm.x', '==', '350');
    await toMenu(phone);
    const settingsX = Number(await phone.read('settings.x'));
    await phone.page.addStyleTag({ content: '#safe-area { left: 40px }' }); // as a notch would
    await phone.until('settings.x', '==', String(settingsX + 40));

    await phone.back();
    await phone.wait(0.5);
    await phone.tap('yes');
    await phone.frames(2);
    assert.match(await phone.notice(), /Thanks/);
    await Promise.all([phone.page.waitForEvent('load'), phone.page.click('text=Play again')]);
    await phone.started();
  });

  onPhone('says so when WebGL 2 is missing', SMALL, async (phone) => {
    await phone.page.addInitScript(() => {
      HTMLCanvasElement.prototype.getContext = () => null;
    });
    await phone.page.goto(phone.address);
    assert.match(await phone.notice(), /WebGL 2/);
  });
});
