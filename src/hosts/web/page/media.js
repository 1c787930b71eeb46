import { askNow, download, waitingFor } from './download.js';

const FIRST_RETRY_MS = 3000;
const LONGEST_RETRY_MS = 240_000;

/** The address of one of the game's files, whose paths start at the site's folder. */
const onSite = (file) => `.${file}`;

/** When a file that failed is asked for again as it is used: ever less often, with one warning. */
class Retries {
  /** Each file that failed, with the time at which it is due and the pause before that. */
  #due = new Map();

  failed(file, message) {
    const last = this.#due.get(file);
    if (!last) console.warn(message);
    const pause = last ? Math.min(2 * last.pause, LONGEST_RETRY_MS) : FIRST_RETRY_MS;
    this.#due.set(file, { pause, at: performance.now() + pause });
  }

  came(file) {
    this.#due.delete(file);
  }

  isDue(file) {
    return !(performance.now() < this.#due.get(file)?.at);
  }
}

/** The game's pictures and sounds, each downloaded once, when an asset first names it. */
export class Media {
  #bytes = new Map();
  /** Files whose download pauses before it tries again. */
  #pausing = new Set();
  retries = new Retries();
  /** The `Download`s on their way. */
  busy = new Set();
  asked = 0;
  settled = 0;

  constructor(fileSystem, gl) {
    this.fileSystem = fileSystem;
    this.gl = gl;
  }

  open(path) {
    return path.endsWith('.png') ? new Picture(this, path) : new Sound(this, path);
  }

  /** Puts a file where the game reads it. */
  store(path, contents) {
    this.fileSystem.createPath('/', path.slice(1, path.lastIndexOf('/')), true, true);
    this.fileSystem.writeFile(path, contents, { canOwn: true });
  }

  /** The downloads on their way, less those that only wait to try again. */
  get inFlight() {
    return [...this.busy].filter((download) => !this.#pausing.has(download.file)).length;
  }

  /** What the files that the game still wants wait for, if anything. */
  get waitingFor() {
    const wanted = [...this.busy].filter(({ closed }) => !closed);
    return waitingFor(wanted.map(({ file }) => onSite(file)));
  }

  /** Whether the game still holds a file that is on its way. */
  #wanted(file) {
    return [...this.busy].some((download) => download.file === file && !download.closed);
  }

  /**
   * What `read` makes of a file's bytes. They are downloaded once, and kept only once read: a copy
   * that can't be read is downloaded again (`download.js`), for as long as the game holds the
   * file, and one that failed is never kept.
   */
  async read(file, read = (bytes) => bytes) {
    const kept = this.#bytes.get(file);
    if (kept) return read(await kept);
    let made;
    const onPause = (pausing) => this.#pausing[pausing ? 'add' : 'delete'](file);
    const bytes = download(onSite(file), {
      onPause,
      keepTrying: () => this.#wanted(file),
      read: async (copy) => {
        made = await read(copy);
        return copy;
      },
    });
    this.#bytes.set(file, bytes);
    try {
      await bytes;
    } catch (error) {
      if (this.#bytes.get(file) === bytes) this.#bytes.delete(file);
      throw error;
    }
    return made;
  }
}

/** The page's half of a `RemoteFile`. Its `file` is what comes over the network. */
class Download {
  ready = false;
  failed = false;
  closed = false;

  constructor(media, path) {
    this.media = media;
    this.path = path;
  }

  /** Asks at once for a file that has not come, though it be pausing between tries. */
  fetch() {
    if (this.ready) return;
    askNow(onSite(this.file));
    this.begin();
  }

  /** A use of the file before it has come: one that failed is asked for again when it is due. */
  want() {
    if (this.media.retries.isDue(this.file)) this.begin();
  }

  async begin() {
    if (this.media.busy.has(this)) return;
    this.media.busy.add(this);
    this.failed = false;
    ++this.media.asked;
    try {
      await this.load();
      this.ready = true;
      this.media.retries.came(this.file);
    } catch (error) {
      this.failed = true;
      this.media.retries.failed(this.file, `${this.path}: ${error.message}`);
    }
    ++this.media.settled;
    this.media.busy.delete(this);
  }

  close() {
    this.closed = true;
  }
}

class Sound extends Download {
  get file() {
    return `${this.path}.zz`;
  }

  async load() {
    this.media.store(this.path, await this.media.read(this.file));
  }
}

const decodePicture = (bytes) =>
  createImageBitmap(new Blob([bytes], { type: 'image/webp' }), {
    premultiplyAlpha: 'premultiply',
    colorSpaceConversion: 'none',
  });

class Picture extends Download {
  #bitmap = null;

  get file() {
    return this.path.replace(/png$/, 'webp');
  }

  /** Decodes even a picture that is no longer wanted, so that no copy is kept unread. */
  async load() {
    this.#bitmap = await this.media.read(this.file, decodePicture);
    if (this.closed) this.#dropBitmap();
  }

  /** Fills the bound texture. Without pixels, after a failure or a lost context, it gets them anew. */
  upload() {
    if (!this.#bitmap) {
      this.want();
      return false;
    }
    const gl = this.media.gl;
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, this.#bitmap);
    gl.generateMipmap(gl.TEXTURE_2D);
    this.#dropBitmap();
    return true;
  }

  close() {
    super.close();
    this.#dropBitmap();
  }

  #dropBitmap() {
    this.#bitmap?.close();
    this.#bitmap = null;
  }
}
