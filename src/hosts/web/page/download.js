import { version } from './build.js';

const STALL_MS = 30_000;

/**
 * The bytes of one of the site's files; a ".zz" is inflated here, since a server can't be relied on
 * to compress. `onBytes` hears of each piece. It fails when nothing has come for a long time.
 */
export async function download(file, onBytes = () => {}) {
  const abort = new AbortController();
  let watchdog;
  const keepAlive = () => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => abort.abort(), STALL_MS);
  };
  try {
    keepAlive();
    const response = await fetch(`${file}?v=${version}`, { signal: abort.signal });
    if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
    let body = response.body.pipeThrough(
      new TransformStream({
        transform(piece, next) {
          keepAlive();
          onBytes(piece.length);
          next.enqueue(piece);
        },
      }),
    );
    if (file.endsWith('.zz')) body = body.pipeThrough(new DecompressionStream('deflate'));
    return new Uint8Array(await new Response(body).arrayBuffer());
  } finally {
    clearTimeout(watchdog);
  }
}
