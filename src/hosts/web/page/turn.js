// One tab of a browser plays at a time. A game keeps its counts and coins in memory and saves them
// as they change, so two tabs playing at once would each write over what the other had counted.
// The tab that plays holds a lock; another asks it, when the player wants to play there, to save
// and hand over, and then loads the game, which reads the latest save.

import { hideNotice, showNotice } from './cover.js';

const NAME = 'com.talven.dryfire';
const HAND_OVER = 'hand over';
/** Marks, over a reload, a tab where the player asked to play again. */
const ASKED_HERE = `${NAME}.play-here`;
/** A tab that reloads may find its lock not yet let go of for a moment. */
const RELOAD_MS = 250;
/** A playing tab that is frozen never answers; its lock is taken from it after this. */
const ANSWER_MS = 2000;
const ELSEWHERE = 'Dry Fire is open in another tab.';
const PLAY_HERE = 'Play here';

/** Calls `then` once `ms` of the display's frames have passed, by the clock that the game sees. */
function afterFrames(then, ms) {
  let start = null;
  const frame = (now) => (now - (start ??= now) < ms ? requestAnimationFrame(frame) : then());
  requestAnimationFrame(frame);
}

function askedHere() {
  try {
    const asked = sessionStorage.getItem(ASKED_HERE) !== null;
    sessionStorage.removeItem(ASKED_HERE);
    return asked;
  } catch {
    return false;
  }
}

/** This tab's claim to play, once the player wants to play here. */
export class Turn {
  #channel = new BroadcastChannel(NAME);
  #release = null;
  #onTaken;

  constructor(onTaken) {
    this.#onTaken = onTaken;
    this.#channel.onmessage = ({ data }) => data === HAND_OVER && this.#handOver();
  }

  /**
   * Resolves when this tab may play: at once where no other tab does, else once the player has
   * asked to play here and the other tab has handed over. `onAsked` is called when the player
   * asks: the program may load meanwhile, but not start. `onTaken` is called when another tab
   * takes over, and must save and stop the game.
   */
  static async take({ onAsked, onTaken }) {
    if (!navigator.locks) return;
    const turn = new Turn(onTaken);
    if (askedHere()) return turn.#takeFromOther(onAsked);
    if (await turn.#hold({ ifAvailable: true })) return;
    if (await turn.#holdWithin(RELOAD_MS)) return;
    await new Promise((play) => showNotice(ELSEWHERE, PLAY_HERE, play));
    hideNotice();
    return turn.#takeFromOther(onAsked);
  }

  /** A tab that was taken over has no game to start again: it loads again, and asks at once. */
  static #playHereAgain() {
    try {
      sessionStorage.setItem(ASKED_HERE, '');
    } catch {
      // It asks once the player taps again.
    }
    location.reload();
  }

  #takeFromOther(onAsked) {
    onAsked();
    this.#channel.postMessage(HAND_OVER);
    return this.#holdWithin(ANSWER_MS, afterFrames).then(
      (held) => held || this.#hold({ steal: true }),
    );
  }

  /** Whether the lock became this tab's within `ms`. */
  async #holdWithin(ms, wait = setTimeout) {
    const giveUp = new AbortController();
    const held = this.#hold({ signal: giveUp.signal });
    const late = new Promise((done) => wait(() => done(false), ms));
    await Promise.race([held, late]);
    giveUp.abort(); // unless it came meanwhile
    return held;
  }

  /** Whether the lock is this tab's; it holds it until it hands over or the page goes. */
  #hold(options) {
    return new Promise((resolve) => {
      let held = false;
      navigator.locks
        .request(NAME, options, (lock) => {
          resolve((held = Boolean(lock)));
          return held && new Promise((release) => (this.#release = release));
        })
        .catch(() => {
          resolve(false);
          // Taken by a tab that gave up waiting for this one to answer.
          if (held) this.#lose();
        });
    });
  }

  #handOver() {
    const release = this.#release;
    if (!release) return;
    this.#lose();
    release();
  }

  /** The game saves and stops first, so that the next tab reads all that this one did. */
  #lose() {
    this.#release = null;
    this.#channel.close();
    this.#onTaken();
    showNotice(ELSEWHERE, PLAY_HERE, Turn.#playHereAgain);
  }
}
