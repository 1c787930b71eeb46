// Passes fingers, the mouse, keys, motion and Back on to the game until `signal` aborts.

const GRAVITY = 9.80665;

export function listenToInput(program, canvas, signal) {
  const on = (target, type, handler) =>
    target.addEventListener(type, handler, { signal, passive: false });
  listenToPointers(program, canvas, on);
  listenToKeys(program, on);
  listenToMotion(program, on);
  listenToBack(program, canvas, on);
  on(window, 'blur', () => program.cancelInput());
  // Some browsers zoom, magnify or open a menu whatever the style sheet says.
  for (const type of ['touchstart', 'contextmenu', 'wheel', 'gesturestart']) {
    on(canvas, type, (event) => event.preventDefault());
  }
}

function listenToPointers(program, canvas, on) {
  const { Began, Moved, Ended, Canceled } = program.TouchPhase;
  // A browser's ids grow without end; a finger's is the lowest that is free.
  const fingers = [];
  const push = (event, phase) => {
    const finger = fingers.indexOf(event.pointerId);
    if (finger < 0) return;
    const box = canvas.getBoundingClientRect();
    program.pushTouch(finger, phase, [
      ((event.clientX - box.left) * canvas.width) / box.width,
      ((box.bottom - event.clientY) * canvas.height) / box.height,
    ]);
    if (phase === Ended || phase === Canceled) fingers[finger] = null;
  };
  on(canvas, 'pointerdown', (event) => {
    if (event.button !== 0) return;
    if (!fingers.includes(event.pointerId)) {
      fingers[fingers.includes(null) ? fingers.indexOf(null) : fingers.length] = event.pointerId;
    }
    canvas.setPointerCapture(event.pointerId);
    push(event, Began);
  });
  on(canvas, 'pointermove', (event) => push(event, Moved));
  on(canvas, 'pointerup', (event) => push(event, Ended));
  on(canvas, 'pointercancel', (event) => push(event, Canceled));
}

function listenToKeys(program, on) {
  const push = (event, down) => {
    if (event.repeat || (down && (event.ctrlKey || event.metaKey))) return;
    if (event.code === 'Space' && down) program.shake();
    if (program.Key[event.code]) program.pushKey(program.Key[event.code], down);
  };
  on(window, 'keydown', (event) => push(event, true));
  on(window, 'keyup', (event) => push(event, false));
}

function listenToMotion(program, on) {
  on(window, 'devicemotion', ({ accelerationIncludingGravity: reading }) => {
    if (reading?.x == null) return;
    // The browser tells the push against gravity, along the axes of the phone held upright.
    const [x, y, z] = [reading.x, reading.y, reading.z].map((value) => -value / GRAVITY);
    const turn = ((screen.orientation?.angle ?? 0) * Math.PI) / 180;
    const [cos, sin] = [Math.cos(turn), Math.sin(turn)];
    program.setAcceleration(x * cos - y * sin, x * sin + y * cos, z);
  });
}

/** The game sits on a second history entry, and steps forward onto it again after each Back. */
function listenToBack(program, canvas, on) {
  // Back skips an entry that was made without a touch.
  on(canvas, 'pointerup', () => {
    if (!history.state?.playing) history.pushState({ playing: true }, '');
  });
  on(window, 'popstate', ({ state }) => {
    if (state?.playing) return;
    program.pushKey(program.Key.Escape, true);
    program.pushKey(program.Key.Escape, false);
    history.forward();
  });
}
