import { download } from './download.js';

const RETRY_MS = 3000;

/** The game's pictures and sounds, each downloaded once, when an asset first names it. */
export class Media {
  #bytes = new Map();
  /** Files whose download waits for the connection, and those of them that pause between tries. */
  #waiting = new Set();
  #pausing = new Set();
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

  /** Whether something that the game still wants waits for the connection. */
  get waitingForConnection() {
    return [...this.busy].some(({ file, closed }) => !closed && this.#waiting.has(file));
  }

  bytesOf(file) {
    if (!this.#bytes.has(file)) {
      const note = (files) => (yes) => files[yes ? 'add' : 'delete'](file);
      const options = { onWaiting: note(this.#waiting), onPause: note(this.#pausing) };
      this.#bytes.set(
        file,
        download(`.${file}`, options).catch((error) => {
          this.#bytes.delete(file);
          throw error;
        }),
      );
    }
    return this.#bytes.get(file);
  }
}

/** The page's half of a `RemoteFile`. Its `file` is what comes over the network. */
class Download {
  ready = false;
  failed = false;
  closed = false;
  failedAt = -Infinity;

  constructor(media, path) {
    this.media = media;
    this.path = path;
  }

  fetch() {
    if (!this.ready) this.begin();
  }

  async begin() {
    if (this.media.busy.has(this)) return;
    this.media.busy.add(this);
    this.failed = false;
    ++this.media.asked;
    try {
      await this.load();
      this.ready = true;
    } catch (error) {
      console.warn(`${this.path}: ${error.message}`);
      this.failed = true;
      this.failedAt = performance.now();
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
    this.media.store(this.path, await this.media.bytesOf(this.file));
  }
}

class Picture extends Download {
  #bitmap = null;

  get file() {
    return this.path.replace(/png$/, 'webp');
  }

  async load() {
    const bytes = await this.media.bytesOf(this.file);
    if (this.closed) return;
    this.#bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/webp' }), {
      premultiplyAlpha: 'premultiply',
      colorSpaceConversion: 'none',
    });
    if (this.closed) this.#dropBitmap();
  }

  /** Fills the bound texture. Without pixels, after a failure or a lost context, it gets them anew. */
  upload() {
    if (!this.#bitmap) {
      if (performance.now() - this.failedAt > RETRY_MS) this.begin();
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
