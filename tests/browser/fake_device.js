// Runs in the page before the game. Time moves only during `device.frames`, by the same amount in
// each frame, and stands still for downloads: the game plays alike however slow the machine is.

window.device = { displayRate: 30, vibrations: 0, sounds: 0 };

const FIRST_DATE = 1_800_000_000_000;
const requestFrame = window.requestAnimationFrame.bind(window);
let time = Number(window.name); // the name outlasts a reload

Date.now = () => FIRST_DATE + Math.round(time);
crypto.getRandomValues = (bytes) => bytes.fill(1); // the seed 0x01010101, as in phone.play
window.requestAnimationFrame = (callback) => requestFrame(() => callback(time));

device.frames = async (count) => {
  for (; count > 0; --count) {
    while (window.dryFire?.downloads() > 0) await new Promise(requestFrame);
    window.name = time += 1000 / device.displayRate;
    await new Promise(requestFrame);
  }
};

device.read = (query) => {
  if (query === 'host:vibrations') return String(device.vibrations);
  const { value, error } = dryFire.query(query);
  if (error) throw new Error(error);
  return value;
};

navigator.vibrate = () => ++device.vibrations > 0;

const startSound = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...times) {
  if (this.context.state === 'running') ++device.sounds;
  startSound.apply(this, times);
};
