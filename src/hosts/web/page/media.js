import { download } from './download.js';

const RETRY_MS = 3000;

/** The game's pictures and sounds, each downloaded once, when an asset first names it. */
export class Media {
  #bytes = new Map();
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

  bytesOf(file) {
    if (!this.#bytes.has(file)) {
      this.#bytes.set(
        file,
        download(`.${file}`).catch((error) => {
          this.#bytes.delete(file);
          throw error;
        }),
      );
    }
    return this.#bytes.get(file);
  }
}

/** The page's half of a `RemoteFile`. */
class Download {
  ready = false;
  failed = false;
  busy = false;
  failedAt = -Infinity;

  constructor(media, path) {
    this.media = media;
    this.path = path;
  }

  fetch() {
    if (!this.ready) this.begin();
  }

  async begin() {
    if (this.busy) return;
    this.busy = true;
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
    this.busy = false;
  }

  close() {}
}

class Sound extends Download {
  async load() {
    this.media.store(this.path, await this.media.bytesOf(`${this.path}.zz`));
  }
}

class Picture extends Download {
  #bitmap = null;
  #closed = false;

  async load() {
    const bytes = await this.media.bytesOf(this.path.replace(/png$/, 'webp'));
    if (this.#closed) return;
    this.#bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/webp' }), {
      premultiplyAlpha: 'premultiply',
      colorSpaceConversion: 'none',
    });
    if (this.#closed) this.#dropBitmap();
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
    this.#closed = true;
    this.#dropBitmap();
  }

  #dropBitmap() {
    this.#bitmap?.close();
    this.#bitmap = null;
  }
}
