// Joins the element's scripts into one classic script whose code runs inside one function.
// Every character beyond ASCII is written as a \u escape, so the bundle means the same whatever
// charset a page reads it in (old pages in EUC-KR include it without a charset attribute).
// A `--picture NAME=FILE` argument puts the bytes of a built-in picture into the script as
// BUILTIN_PICTURES[NAME] (base64), so that the browser can decode it before the core is loaded.
// Usage: node join_scripts.mjs OUTPUT [--picture NAME=FILE]... INPUT...
import { readFileSync, writeFileSync } from 'node:fs';

const [output, ...rest] = process.argv.slice(2);
const pictures = {};
const inputs = [];
for (let i = 0; i < rest.length; i++) {
  if (rest[i] === '--picture') {
    const [name, file] = rest[++i].split('=');
    pictures[name] = readFileSync(file).toString('base64');
  } else {
    inputs.push(rest[i]);
  }
}
let joined = "/* Dolmira web viewer: <dolmira-viewer> */\n(() => {\n'use strict';\n";
joined += `const BUILTIN_PICTURES = ${JSON.stringify(pictures)};\n`;
for (const input of inputs) joined += `${readFileSync(input, 'utf8')}\n`;
joined += '})();\n';
const ascii = joined.replace(/[^\x00-\x7f]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
writeFileSync(output, ascii);
