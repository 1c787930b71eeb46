import { liftCover, showNotice, showProgress, showWaiting } from './cover.js';
import { makeDevice } from './device.js';
import { FramePacer } from './frame_pacer.js';
import { listenToInput } from './input.js';
import { enterFullScreen, fitScreen, leaveFullScreen } from './screen.js';

/** The share of the progress bar that the program takes; the first pictures take the rest. */
export const PROGRAM_SHARE = 0.6;

/** One run of the game, from its first frame until it quits. */
export class Session {
  #listeners = new AbortController();
  #pacer = new FramePacer();
  #covered = true;
  #contextLost = false;

  constructor(program, canvas, media) {
    Object.assign(this, { program, canvas, media });
    this.game = new program.Game(makeDevice(media));
  }

  start() {
    fitScreen(this.program, this.canvas);
    if (!this.game.start()) throw new Error('The game could not start');
    const signal = this.#listeners.signal;
    const on = (target, type, handler) => target.addEventListener(type, handler, { signal });
    listenToInput(this.program, this.canvas, signal);
    on(this.canvas, 'pointerup', (event) => this.#useGesture(event));
    on(document, 'visibilitychange', () => this.game.setPaused(document.hidden));
    on(window, 'pageshow', () => this.game.setPaused(document.hidden));
    on(window, 'pagehide', () => this.game.setPaused(true));
    on(this.canvas, 'webglcontextlost', (event) => this.#loseContext(event));
    on(this.canvas, 'webglcontextrestored', () => this.#regainContext());
    requestAnimationFrame(this.#frame);
  }

  get #audioContext() {
    return this.program.AL.currentCtx?.audioCtx;
  }

  /** Another tab plays now: this one saves, as it does in the background, and stands still. */
  handOver() {
    if (this.#listeners.signal.aborted) return; // it has ended already
    this.game.setPaused(true);
    this.#stop();
  }

  #frame = (now) => {
    if (this.#listeners.signal.aborted) return;
    try {
      const seconds = this.#pacer.secondsAt(now, this.program.targetFrameRate());
      if (seconds > 0 && !document.hidden && !this.#contextLost) this.#step(seconds);
      if (!this.game.hasQuit()) return requestAnimationFrame(this.#frame);
      this.game.delete();
      this.#end('Thanks for playing!', 'Play again');
    } catch (error) {
      console.error(error);
      this.#end('Something went wrong.', 'Start again');
    }
  };

  #step(seconds) {
    fitScreen(this.program, this.canvas);
    this.game.step(seconds);
    showWaiting(this.media.waitingFor);
    if (!this.#covered) return;
    const { asked, settled } = this.media;
    showProgress(PROGRAM_SHARE + (1 - PROGRAM_SHARE) * (asked ? settled / asked : 1));
    this.#covered = settled < asked;
    if (!this.#covered) liftCover();
  }

  /** Browsers allow all this only while they handle a tap. */
  #useGesture({ pointerType }) {
    this.game.unlockAudio();
    this.#audioContext?.resume();
    if (pointerType === 'mouse') return;
    this.motionAsked ??= window.DeviceMotionEvent?.requestPermission?.().catch(() => {});
    enterFullScreen();
  }

  /** The game stands still, but is not told that it is in the background, which would bring an ad. */
  #loseContext(event) {
    event.preventDefault(); // asks the browser to bring it back
    this.#contextLost = true;
    this.game.onContextLost();
    this.#audioContext?.suspend();
    showNotice('Waiting for the graphics to come back…', 'Start again');
  }

  #regainContext() {
    this.#contextLost = false;
    this.#covered = true;
    this.#audioContext?.resume();
  }

  #end(text, action) {
    this.#stop();
    showNotice(text, action);
  }

  #stop() {
    this.#listeners.abort();
    this.#audioContext?.suspend();
    delete window.dryFire;
    leaveFullScreen();
    showWaiting(null);
  }
}
