// The JavaScript side of the tool's benchmark: reads every .sgf file of a folder with
// @sabaki/sgf and writes it again as SGF into another folder, as one process.
// usage: node js_convert.mjs IN-FOLDER OUT-FOLDER
import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

// Through require, so that NODE_PATH can name another node_modules folder as well.
const sgf = createRequire(import.meta.url)('@sabaki/sgf');

const [input, output] = process.argv.slice(2);
mkdirSync(output, { recursive: true });
let count = 0;
for (const name of readdirSync(input).sort()) {
  if (!/\.(sgf|SGF)$/.test(name)) continue;
  const trees = sgf.parseFile(join(input, name));
  writeFileSync(join(output, `${name}.sgf`), sgf.stringify(trees));
  ++count;
}
if (count === 0) {
  console.error(`no SGF files in ${input}`);
  process.exit(1);
}
