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
