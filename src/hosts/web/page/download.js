import { version } from './build.js';

const STALL_MS = 30_000;
const FIRST_PAUSE_MS = 1000;
const LONGEST_PAUSE_MS = 30_000;
/**
 * The copies of a file that may come damaged before it is taken to be so: a server that sends no
 * length, and closes half way, leaves a short copy that the browser takes for whole.
 */
const MOST_DAMAGED_COPIES = 4;
/** Answers of a server that is busy or was kept waiting, rather than one without the file. */
const BUSY_STATUSES = new Set([408, 429]);

/** What a file that failed for a while waits for. */
export const CONNECTION = 'connection';
export const SERVER = 'server';
/** Why a file failed for good. */
export const MISSING = 'missing';
export const DAMAGED = 'damaged';

/** A failure that the connection or the server may soon get over. */
class PassingFailure extends Error {
  /** `askedMs` is the pause that the server asked for. */
  constructor(message, waitsFor = CONNECTION, askedMs = 0) {
    super(message);
    Object.assign(this, { waitsFor, askedMs });
  }
}

/** A failure that no other try would mend, since the server lacks the file or it is damaged. */
class LastingFailure extends Error {
  constructor(message, why) {
    super(message);
    this.why = why;
  }
}

/** Each file that waits between tries, with what it waits for. */
const waiting = new Map();
/** The end of the pause of each file that waits between tries. */
const pauses = new Map();
const ignore = () => {};

/** Ends the pauses of those that wait for the connection, since it seems to be back. */
function tryAgainNow() {
  for (const [file, end] of [...pauses]) if (waiting.get(file) === CONNECTION) end();
}
addEventListener('online', tryAgainNow);

/** Ends the pause of a file that the player is looking for, whatever it waits for. */
export function askNow(file) {
  pauses.get(file)?.();
}

/** Gives whether the pause was cut short. */
function pause(ms, file) {
  return new Promise((resolve) => {
    const end = (cutShort) => {
      clearTimeout(timer);
      pauses.delete(file);
      resolve(cutShort);
    };
    const timer = setTimeout(end, ms, false);
    pauses.set(file, () => end(true));
  });
}

/** What the files wait for, of all that are being downloaded unless named: the connection first. */
export function waitingFor(files = waiting.keys()) {
  const reasons = new Set([...files].map((file) => waiting.get(file)));
  return [CONNECTION, SERVER].find((reason) => reasons.has(reason)) ?? null;
}

/**
 * What `read` makes of the bytes of one of the site's files, or the bytes themselves; a ".zz" is
 * inflated first, since a server can't be relied on to compress. A failure that may pass (no
 * connection, a stall, a busy server) is tried again, after ever longer pauses up to 30 s, each at
 * least as long as a server asked for within that: `onWaiting` hears what the file waits for when
 * that changes, and null when the wait is over, and `onPause` hears of the start and end of each
 * pause. A copy that can't be inflated or read is taken for one that was cut short, a few times,
 * before the file is called damaged, unless `keepTrying` says that it is still needed; one that
 * the server lacks fails at once. Either failure has a `why`. `onBytes` hears of each piece, and of
 * the pieces that a failure loses as a negative count.
 */
export async function download(
  file,
  {
    onBytes = ignore,
    onWaiting = ignore,
    onPause = ignore,
    read = (bytes) => bytes,
    keepTrying = () => false,
  } = {},
) {
  try {
    for (let wait = FIRST_PAUSE_MS, damagedCopies = 0; ; ) {
      let failure;
      try {
        const bytes = await fetchBytes(file, onBytes);
        const made = await readCopy(file, bytes, read).catch((error) => {
          onBytes(-bytes.length);
          const message = `came short or damaged (${error.message})`;
          if (++damagedCopies < MOST_DAMAGED_COPIES || keepTrying()) {
            throw new PassingFailure(message);
          }
          throw new LastingFailure(`${file}: ${message}`, DAMAGED);
        });
        tryAgainNow(); // where one file came through, the others may now
        return made;
      } catch (error) {
        if (!(error instanceof PassingFailure)) throw error;
        failure = error;
      }
      if (waiting.get(file) !== failure.waitsFor) {
        console.warn(`${file}: ${failure.message}; waiting for the ${failure.waitsFor}`);
        waiting.set(file, failure.waitsFor);
        onWaiting(failure.waitsFor);
      }
      onPause(true);
      const cutShort = await pause(Math.max(wait, failure.askedMs), file);
      onPause(false);
      if (!cutShort) wait = Math.min(2 * wait, LONGEST_PAUSE_MS);
    }
  } finally {
    if (waiting.delete(file)) onWaiting(null);
  }
}

/**
 * One try, which throws a `PassingFailure` where another may do better: when the request or its
 * body is cut off, as it is when nothing has come for a long time, or when the server is busy.
 */
async function fetchBytes(file, onBytes) {
  const abort = new AbortController();
  let watchdog;
  const keepAlive = () => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => abort.abort(new PassingFailure('nothing came')), STALL_MS);
  };
  let received = 0;
  const cutOff = (error) => {
    onBytes(-received);
    throw error instanceof PassingFailure ? error : new PassingFailure(error.message);
  };
  try {
    keepAlive();
    const response = await fetch(`${file}?v=${version}`, { signal: abort.signal }).catch(cutOff);
    if (!response.ok) {
      const { status, statusText, headers } = response;
      const failure = `${status} ${statusText}`;
      if (status >= 500 || BUSY_STATUSES.has(status)) {
        throw new PassingFailure(failure, SERVER, askedPause(headers.get('Retry-After')));
      }
      throw new LastingFailure(`${file}: ${failure}`, MISSING);
    }
    const body = response.body.pipeThrough(
      new TransformStream({
        transform(piece, next) {
          keepAlive();
          received += piece.length;
          onBytes(piece.length);
          next.enqueue(piece);
        },
      }),
    );
    return new Uint8Array(await new Response(body).arrayBuffer().catch(cutOff));
  } finally {
    clearTimeout(watchdog);
  }
}

/**
 * The milliseconds that a `Retry-After` asks for, in seconds or until a date, but no longer than
 * the longest pause: a server that is soon well again should not keep the player for an hour.
 * 0 without one.
 */
function askedPause(retryAfter) {
  if (!retryAfter) return 0;
  const seconds = Number(retryAfter);
  const ms = Number.isFinite(seconds) ? 1000 * seconds : Date.parse(retryAfter) - Date.now();
  return Number.isFinite(ms) ? Math.min(Math.max(ms, 0), LONGEST_PAUSE_MS) : 0;
}

/** What `read` makes of a copy of the file, inflated if it is deflated. */
async function readCopy(file, bytes, read) {
  if (!file.endsWith('.zz')) return read(bytes);
  const body = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  return read(new Uint8Array(await new Response(body).arrayBuffer()));
}
