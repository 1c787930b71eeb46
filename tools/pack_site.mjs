// Packs the web build into static files: node pack_site.mjs PROGRAM_FOLDER BAKED_FOLDER SITE_FOLDER

import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const PARALLEL_JOBS = 4;
// The first row that fits a picture's path. Lossy coding would fray a font's edges, leave blocks in
// a backdrop's soft light, and bleed a pattern's channels into each other.
const WEBP_OPTIONS = [
  [/\.font\.png$/, '-lossless', '-exact'],
  [/Backdrop\.png$|\/patterns\//, '-near_lossless', '60'],
  [/./, '-q', '90', '-sharp_yuv'],
];

const MEDIA_TYPES = { '.css': 'text/css', '.js': 'text/javascript', '.svg': 'image/svg+xml' };

const [programFolder, bakedFolder, site] = process.argv.slice(2);
const root = fileURLToPath(new URL('..', import.meta.url));
const cache = path.join(programFolder, 'packed');

const hash = (parts) =>
  parts.reduce((sum, part) => sum.update(part), createHash('sha1')).digest('hex');
const deflate = (bytes) => zlib.deflateSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION });

/** The paths of the files in and below a folder, counted from it. */
function filesIn(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    if (entry.name.startsWith('.')) return [];
    if (!entry.isDirectory()) return [entry.name];
    return filesIn(path.join(folder, entry.name)).map((file) => `${entry.name}/${file}`);
  });
}

async function toWebp(png) {
  const [, ...options] = WEBP_OPTIONS.find(([name]) => name.test(png));
  const webp = path.join(cache, hash([fs.readFileSync(png), ...options]));
  if (!fs.existsSync(webp)) {
    const partial = `${webp}.${path.basename(png)}`;
    await promisify(execFile)('cwebp', ['-quiet', ...options, png, '-o', partial]);
    fs.renameSync(partial, webp);
  }
  return fs.readFileSync(webp);
}

/** Pictures and sounds stay files of their own; all else is text, and travels as one. */
async function packContent() {
  const files = {};
  const texts = {};
  const pictures = [];
  for (const file of filesIn(bakedFolder)) {
    const source = path.join(bakedFolder, file);
    if (file.endsWith('.png')) pictures.push(file);
    else if (file.endsWith('.wav')) files[`content/${file}.zz`] = deflate(fs.readFileSync(source));
    else texts[file] = fs.readFileSync(source, 'utf8');
  }
  await Promise.all(
    Array.from({ length: PARALLEL_JOBS }, async () => {
      for (let file; (file = pictures.pop());) {
        files[`content/${file.replace(/png$/, 'webp')}`] = await toWebp(
          path.join(bakedFolder, file),
        );
      }
    }),
  );
  return { ...files, 'content.json.zz': deflate(JSON.stringify(texts)) };
}

function pageFiles() {
  const page = path.join(root, 'src/hosts/web/page');
  return {
    ...Object.fromEntries(
      filesIn(page).map((file) => [file, fs.readFileSync(path.join(page, file))]),
    ),
    'logo.svg': fs.readFileSync(path.join(root, 'content/ui/Logo.svg')),
    'dryfire.js': fs.readFileSync(path.join(programFolder, 'dryfire.js')),
    'dryfire.wasm.zz': deflate(fs.readFileSync(path.join(programFolder, 'dryfire.wasm'))),
  };
}

/** How one of the page's scripts imports another, by its name. */
const IMPORT = /(?<=from ')\.\/([\w.]+)(?=')/g;
/** A file that index.html names. */
const REFERENCE = /(?<=(?:src|href)=")[\w.]+(?=")/g;

const importsOf = (script) => [...String(script).matchAll(IMPORT)].map(([, name]) => name);
const dataAddress = (name, bytes) =>
  `data:${MEDIA_TYPES[path.extname(name)]};base64,${Buffer.from(bytes).toString('base64')}`;

/** The scripts, each after those that it imports. */
function inImportOrder(files, names, order = []) {
  for (const name of names.filter((name) => !order.includes(name))) {
    inImportOrder(files, importsOf(files[name]), order);
    order.push(name);
  }
  return order;
}

/** Every address carries the version, so that a browser's cache never mixes two builds. */
function addBuildScript(files, scripts) {
  const version = hash(
    Object.keys(files)
      .sort()
      .map((name) => files[name]),
  ).slice(0, 10);
  const programBytes = files['dryfire.wasm.zz'].length + files['content.json.zz'].length;
  files['build.js'] =
    `export const version = '${version}', programBytes = ${programBytes};\n` +
    `export const scripts = ${JSON.stringify(scripts)};\n`;
}

/** index.html with its script written in, what that imports in its import map, and all it names. */
function pageWithin(files, inside) {
  const imports = Object.fromEntries(inside.map((name) => [name, dataAddress(name, files[name])]));
  const page = String(files['index.html']).replace(
    '<script type="module" src="boot.js"></script>',
    `<script type="importmap">${JSON.stringify({ imports })}</script>\n` +
      `  <script type="module">\n${files['boot.js']}</script>`,
  );
  const named = page.match(REFERENCE);
  const within = page.replace(REFERENCE, (name) => dataAddress(name, files[name]));
  for (const name of named) delete files[name];
  return within;
}

/**
 * index.html takes in what nothing could fetch again if it were cut off: its own script
 * (`boot.js`), what that imports, and its style and pictures. The other scripts, which import
 * those by name, come deflated and in import order through the patient download.
 */
function packPage(files) {
  const inside = inImportOrder(files, importsOf(files['boot.js']));
  const scripts = inImportOrder(files, ['main.js']).filter((name) => !inside.includes(name));
  addBuildScript(files, scripts);
  const all = ['boot.js', ...inside, ...scripts];
  for (const name of all) {
    files[name] = String(files[name]).replace(IMPORT, (both, imported) =>
      inside.includes(imported) ? imported : both,
    );
  }
  files['index.html'] = pageWithin(files, inside);
  for (const name of scripts) files[`${name}.zz`] = deflate(files[name]);
  for (const name of all) delete files[name];
}

fs.mkdirSync(cache, { recursive: true });
const files = { ...pageFiles(), ...(await packContent()) };
packPage(files);

fs.rmSync(site, { recursive: true, force: true });
let total = 0;
for (const [name, bytes] of Object.entries(files)) {
  fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
  fs.writeFileSync(path.join(site, name), bytes);
  total += Buffer.byteLength(bytes);
}
console.log(`${Object.keys(files).length} files, ${total} bytes`);
