// Plays a control script of tests/scenarios through the page's window.yuki.command, line by line, as
// `--script` reads it: blank lines and # comments skipped, `include FILE [TIMES]` from the including
// file's folder. Throws at the first answer that is not ok, naming the file and line.
import { readFileSync } from 'node:fs';
import path from 'node:path';

export async function playScript(page, file, depth = 0) {
  if (depth > 16) throw new Error(`${file}: includes nest too deep`);
  const lines = readFileSync(file, 'utf8').split('\n');
  let commands = 0;
  for (let i = 0; i < lines.length; ++i) {
    const line = lines[i].trim();
    if (line === '' || line.startsWith('#')) continue;
    const include = /^include\s+(\S+)(?:\s+(\d+))?$/.exec(line);
    if (include) {
      const times = include[2] ? Number(include[2]) : 1;
      for (let t = 0; t < times; ++t) commands += await playScript(page, path.join(path.dirname(file), include[1]), depth + 1);
      continue;
    }
    const answer = await page.evaluate((l) => window.yuki.command(l), line);
    if (!answer.ok) throw new Error(`${file}:${i + 1}: ${line}: ${answer.error}`);
    ++commands;
  }
  return commands;
}

export function command(page, line) {
  return page.evaluate((l) => window.yuki.command(l), line);
}

// Waits for the game to take commands, failing on a page that showed its error screen instead. A page
// that loads itself again on the way (into a new version) is waited for through that.
export async function gameStarted(page) {
  for (let tries = 0; ; ++tries) {
    try {
      await page.waitForFunction(() => window.yukiPage && (window.yukiPage.failed || window.yukiPage.started), null, { timeout: 90000 });
      break;
    } catch (e) {
      if (tries > 3 || !/context was destroyed|navigat/i.test(String(e))) throw e;
    }
  }
  const failed = await page.evaluate(() => window.yukiPage.failed);
  if (failed !== null) throw new Error(`the page failed: ${failed}`);
}

// What the save holds of a play, as the game scene shows it.
export async function playState(page) {
  const { state } = await command(page, 'state');
  if (state.scene !== 'GameScene') throw new Error(`in ${state.scene}, not the game scene`);
  const { camera, clock, inventory, eventFlags } = state;
  return { camera, clock, inventory, eventFlags };
}

// From the title into the play the save holds.
export async function resumedPlay(page) {
  for (const line of ['advance 1.1', 'tap ui/StartButton', 'advance 2.6']) {
    const answer = await command(page, line);
    if (!answer.ok) throw new Error(`${line}: ${answer.error}`);
  }
  return playState(page);
}
