const SAVE_KEY = 'com.talven.dryfire';
const VIBRATION_MS = 40;

/** What `WebHost` asks of the browser. */
export function makeDevice(media) {
  return {
    openMedia: (path) => media.open(path),

    readSave() {
      try {
        return localStorage.getItem(SAVE_KEY) ?? '';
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
