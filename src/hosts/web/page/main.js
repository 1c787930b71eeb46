import { programBytes } from './build.js';
import { showNotice, showProgress, showWaiting } from './cover.js';
import { download, waitingFor } from './download.js';
import createProgram from './dryfire.js';
import { Media } from './media.js';
import { PROGRAM_SHARE, Session } from './session.js';
import { Turn } from './turn.js';

const canvas = document.querySelector('#game');

async function loadProgram(gl) {
  let received = 0;
  const progress = {
    onBytes: (count) => showProgress((PROGRAM_SHARE * (received += count)) / programBytes),
    onWaiting: () => showWaiting(waitingFor()),
  };
  const [program, texts] = await Promise.all([
    // The glue runs from memory, where it can't find files by its own address; it needs none.
    download('dryfire.wasm.zz', progress).then((wasmBinary) =>
      createProgram({ wasmBinary, locateFile: (file) => file }),
    ),
    download('content.json.zz', progress).then((bytes) => new Response(bytes).json()),
  ]);
  const media = new Media(program.FS, gl);
  for (const [file, text] of Object.entries(texts)) media.store(`/content/${file}`, text);
  program.FS.mkdir('/data');
  return { program, media };
}

/** Loads the game and starts it, or says why it can't. */
export async function main() {
  const gl = canvas.getContext('webgl2', { alpha: false, antialias: false, depth: true });
  if (!gl)
    return showNotice('Dry Fire needs WebGL 2, which this browser lacks or has switched off.');
  let loading = null;
  const load = () => (loading ??= loadProgram(gl));
  // Whatever fails meanwhile fails below, once the game may start.
  const loadEarly = () => load().catch(() => {});
  let session = null;
  let taken = false;
  await Turn.take({
    onAsked: loadEarly,
    onTaken: () => {
      taken = true;
      session?.handOver();
    },
  });
  const { program, media } = await load();
  if (taken) return;
  session = new Session(program, canvas, media);
  session.start();
  // A read-only view for the browser's console and the tests; see docs/web.md.
  const { query, point, compare, tree, time } = program;
  window.dryFire = {
    query,
    point,
    compare,
    tree,
    time,
    downloads: () => media.inFlight,
  };
}
