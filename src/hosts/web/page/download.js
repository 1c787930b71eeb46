import { version } from './build.js';

const STALL_MS = 30_000;
const FIRST_PAUSE_MS = 1000;
const LONGEST_PAUSE_MS = 30_000;
/** Answers of a server that is busy or was kept waiting, rather than one without the file. */
const PASSING_STATUSES = new Set([408, 429]);

/** A failure that the connection or the server may soon get over. */
class PassingFailure extends Error {}

const pauses = new Set();
const ignore = () => {};

/** Ends every pause between tries, since the connection seems to be back. */
function tryAgainNow() {
  for (const end of [...pauses]) end();
}
addEventListener('online', tryAgainNow);

function pause(ms) {
  return new Promise((resolve) => {
    const end = () => {
      clearTimeout(timer);
      pauses.delete(end);
      resolve();
    };
    const timer = setTimeout(end, ms);
    pauses.add(end);
  });
}

/**
 * The bytes of one of the site's files; a ".zz" is inflated here, since a server can't be relied
 * on to compress. A failure that may pass (no connection, a stall, a busy server) is tried again,
 * after ever longer pauses: `onWaiting` hears true at the first such failure and false when the
 * wait is over, and `onPause` hears of the start and end of each pause. A file that the server
 * lacks or that is damaged fails at once. `onBytes` hears of each piece, and of the pieces that a
 * failure loses as a negative count.
 */
export async function download(
  file,
  { onBytes = ignore, onWaiting = ignore, onPause = ignore } = {},
) {
  let waiting = false;
  try {
    for (let wait = FIRST_PAUSE_MS; ; wait = Math.min(2 * wait, LONGEST_PAUSE_MS)) {
      try {
        const bytes = await fetchBytes(file, onBytes);
        tryAgainNow(); // where one file came through, the others may now
        return file.endsWith('.zz') ? await inflate(bytes) : bytes;
      } catch (error) {
        if (!(error instanceof PassingFailure)) throw error;
        if (!waiting) {
          console.warn(`${file}: ${error.message}; waiting for the connection`);
          onWaiting((waiting = true));
        }
      }
      onPause(true);
      await pause(wait);
      onPause(false);
    }
  } finally {
    if (waiting) onWaiting(false);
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
      const passing = response.status >= 500 || PASSING_STATUSES.has(response.status);
      const failure = `${response.status} ${response.statusText}`;
      throw passing ? new PassingFailure(failure) : new Error(`${file}: ${failure}`);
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

async function inflate(bytes) {
  const body = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(body).arrayBuffer());
}
