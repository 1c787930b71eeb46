const safeArea = document.querySelector('#safe-area');

/** Gives the canvas one pixel for each of the device's, and tells the game what notches leave. */
export function fitScreen(program, canvas) {
  const box = canvas.getBoundingClientRect();
  const safe = safeArea.getBoundingClientRect();
  const pixels = (length) => Math.round(length * devicePixelRatio);
  const [width, height] = [Math.max(pixels(box.width), 1), Math.max(pixels(box.height), 1)];
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
  program.resize(
    width,
    height,
    [pixels(safe.left - box.left), pixels(box.bottom - safe.bottom)],
    [pixels(safe.right - box.left), pixels(box.bottom - safe.top)],
  );
}

export async function enterFullScreen() {
  if (document.fullscreenElement) return;
  try {
    await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
    await screen.orientation.lock('landscape');
  } catch {
    // Many browsers refuse one or the other, and the game plays as well in the page.
  }
}

export function leaveFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen();
}
