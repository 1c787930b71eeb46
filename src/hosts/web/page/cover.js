// What lies over the canvas: the progress bar while the game loads, and later any notice.

import { CONNECTION, SERVER } from './download.js';

const cover = document.querySelector('#cover');
const progress = document.querySelector('#progress');
const notice = document.querySelector('#notice');
const waiting = document.querySelector('#waiting');
const WAITING_WORDS = {
  [CONNECTION]: 'Waiting for the connection…',
  [SERVER]: 'Waiting for the server…',
};

let shown = 0;
let waitingFor = null;

export function showProgress(share) {
  shown = Math.max(shown, Math.min(share, 1));
  progress.style.setProperty('--done', shown);
  progress.setAttribute('aria-valuenow', Math.round(shown * 100));
}

/** With an `action`, a button of that name loads the page again, or calls `onAction`. */
export function showNotice(text, action, onAction = () => location.reload()) {
  notice.querySelector('p').textContent = text;
  Object.assign(notice.querySelector('button'), {
    textContent: action,
    hidden: !action,
    onclick: onAction,
  });
  progress.hidden = true;
  notice.hidden = false;
  cover.classList.remove('lifted');
}

/** The loading page again, as before the notice. */
export function hideNotice() {
  notice.hidden = true;
  progress.hidden = false;
}

export function liftCover() {
  cover.classList.add('lifted');
}

/**
 * Over the loading page and the game alike, what a download waits for (`download.js`), or nothing:
 * the game goes on once it comes.
 */
export function showWaiting(reason) {
  if (reason === waitingFor) return;
  waitingFor = reason;
  waiting.textContent = WAITING_WORDS[reason] ?? '';
  waiting.hidden = !reason;
}
