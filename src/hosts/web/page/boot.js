// The one script that comes inside index.html, with what it imports. It brings the page's other
// scripts and the program's glue through the patient download, and joins them in memory: a script
// that the browser itself failed to fetch would stay failed until the page is loaded again.

import { scripts } from './build.js';
import { showNotice, showWaiting } from './cover.js';
import { DAMAGED, download, MISSING, waitingFor } from './download.js';

/** How one of those scripts imports another; the packer leaves this form to them alone. */
const IMPORT = /(?<=from ')\.\/([\w.]+)(?=')/g;
/** What went wrong, in the notice's words, by the `why` of a download that failed. */
const FAILURES = {
  [MISSING]: 'Part of it is missing from the server.',
  [DAMAGED]: 'Part of it keeps arriving damaged.',
};

/** The address of each script, in memory, once those that it imports have one. */
function join(texts) {
  const addresses = {};
  scripts.forEach((file, at) => {
    const text = new TextDecoder()
      .decode(texts[at])
      .replace(IMPORT, (_, name) => addresses[name]);
    const script = new Blob([`${text}\n//# sourceURL=${file}`], { type: 'text/javascript' });
    addresses[file] = URL.createObjectURL(script);
  });
  return addresses;
}

async function boot() {
  const onWaiting = () => showWaiting(waitingFor());
  const texts = await Promise.all(scripts.map((file) => download(`${file}.zz`, { onWaiting })));
  const { main } = await import(join(texts)['main.js']);
  await main();
}

// index.html tells a browser that lacks these, or that never runs this script, that it is too old.
if (window.WebAssembly && window.DecompressionStream) {
  window.dryFireBoots = true;
  boot().catch((error) => {
    console.error(error);
    const failure = FAILURES[error.why] ?? 'Something went wrong.';
    showNotice(`The game could not be loaded. ${failure}`, 'Try again');
  });
}
