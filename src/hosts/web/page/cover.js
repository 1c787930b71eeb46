// What lies over the canvas: the progress bar while the game loads, and later any notice.

const cover = document.querySelector('#cover');
const progress = document.querySelector('#progress');
const notice = document.querySelector('#notice');
const connection = document.querySelector('#connection');

let shown = 0;

export function showProgress(share) {
  shown = Math.max(shown, Math.min(share, 1));
  progress.style.setProperty('--done', shown);
  progress.setAttribute('aria-valuenow', Math.round(shown * 100));
}

/** With an `action`, a button of that name loads the page again. */
export function showNotice(text, action) {
  notice.querySelector('p').textContent = text;
  Object.assign(notice.querySelector('button'), {
    textContent: action,
    hidden: !action,
    onclick: () => location.reload(),
  });
  progress.hidden = true;
  notice.hidden = false;
  cover.classList.remove('lifted');
}

export function liftCover() {
  cover.classList.add('lifted');
}

/** Over the loading page and the game alike: the game goes on when the connection comes back. */
export function showWaitingForConnection(waiting) {
  if (connection.hidden === waiting) connection.hidden = !waiting;
}
