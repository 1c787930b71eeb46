const SAVE_KEY = 'com.talven.dryfire';
const VIBRATION_MS = 40;

function isJsonObject(text) {
  try {
    return Object.getPrototypeOf(JSON.parse(text)) === Object.prototype;
  } catch {
    return false;
  }
}

/** Moves a damaged save to a key of its own, so that the next write does not destroy it. */
function setAside(text) {
  let number = 1;
  const key = () => `${SAVE_KEY}.damaged-${number}`;
  while (localStorage.getItem(key()) !== null) ++number;
  localStorage.setItem(key(), text);
  localStorage.removeItem(SAVE_KEY);
  console.warn(`The saved progress is damaged; it is kept as ${key()}`);
}

/** What `WebHost` asks of the browser. */
export function makeDevice(media) {
  return {
    openMedia: (path) => media.open(path),

    readSave() {
      try {
        const text = localStorage.getItem(SAVE_KEY) ?? '{}';
        if (isJsonObject(text)) return text;
        setAside(text);
        return '';
      } catch {
        return '';
      }
    },

    writeSave(text) {
      try {
        localStorage.setItem(SAVE_KEY, text);
        return true;
      } catch {
        return false;
      }
    },

    vibrate() {
      // Before the first touch a browser refuses, with an error in its console.
      if (navigator.userActivation?.hasBeenActive ?? true) navigator.vibrate?.(VIBRATION_MS);
    },

    openLink(address) {
      window.open(address, '_blank', 'noopener');
    },
  };
}
