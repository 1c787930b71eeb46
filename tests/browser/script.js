import fs from 'node:fs';
import path from 'node:path';

/** The commands of a playtest script, with its includes filled in: `{ place, words }`. */
function readScript(file, args = []) {
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .flatMap((line, index) => {
      const filled = line.replace(/\$(\d)/g, (_, number) => args[number - 1]);
      const words = filled.match(/(?:"[^"]*"|[^\s"])+/g) ?? [];
      const comment = words.findIndex((word) => word.startsWith('#'));
      const plain = (comment < 0 ? words : words.slice(0, comment)).map((word) =>
        word.replaceAll('"', ''),
      );
      if (plain[0] === 'include')
        return readScript(path.join(path.dirname(file), plain[1]), plain.slice(2));
      return plain.length ? [{ place: `${path.basename(file)}:${index + 1}`, words: plain }] : [];
    });
}

/**
 * Plays a playtest script (docs/playtest.md) on the phone, with `args` for its `$1`... `onShot` is
 * given each picture's name.
 */
export async function playScript(phone, file, onShot, args = []) {
  const commands = {
    wait: (seconds) => phone.wait(Number(seconds)),
    tap: (target) => phone.tap(target),
    tapuntil: (...words) => phone.tapUntil(...words),
    press: (target) => phone.press(target),
    move: (...numbers) => phone.move(...numbers.map(Number)),
    release: () => phone.release(),
    key: (name) => (name === 'Escape' ? phone.back() : phone.page.keyboard.press(`Key${name}`)),
    shake: () => phone.shake(),
    restart: () => phone.reload(),
    expect: (...check) => phone.until(...check, 0),
    until: (...check) => phone.until(...check),
    shot: onShot,
  };
  for (const {
    place,
    words: [name, ...rest],
  } of readScript(file, args)) {
    try {
      if (!commands[name]) throw new Error('the browser lacks this command');
      await commands[name](...rest);
    } catch (error) {
      throw new Error(
        [`${place}: ${name} ${rest.join(' ')}: ${error.message}`, ...phone.errors].join('\n'),
      );
    }
  }
}
