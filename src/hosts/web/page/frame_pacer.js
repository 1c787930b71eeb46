// A display's frames come a little early or late.
const SLACK_MS = 2;

/** Picks, from the display's frames, those at which the game steps. */
export class FramePacer {
  #last = null;
  #due = 0;

  /** The seconds to step by at the time `now`, or 0 to let this frame pass. */
  secondsAt(now, targetRate) {
    if (targetRate > 0) {
      if (now < this.#due - SLACK_MS) return 0;
      // Keeping to a grid gives 60 on a 90 Hz display too; a long delay is not made up for.
      const interval = 1000 / targetRate;
      this.#due = (now - this.#due < interval ? this.#due : now) + interval;
    }
    const seconds = (now - (this.#last ?? now)) / 1000;
    this.#last = now;
    return seconds;
  }
}
