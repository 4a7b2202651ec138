// Joins the element's scripts into one classic script whose code runs inside one function.
// Every character beyond ASCII is written as a \u escape, so the bundle means the same whatever
// charset a page reads it in (old pages in EUC-KR include it without a charset attribute).
// Usage: node join_scripts.mjs OUTPUT INPUT...
import { readFileSync, writeFileSync } from 'node:fs';

const [output, ...inputs] = process.argv.slice(2);
let joined = "/* Dolmira web viewer: <dolmira-viewer> */\n(() => {\n'use strict';\n";
for (const input of inputs) joined += `${readFileSync(input, 'utf8')}\n`;
joined += '})();\n';
const ascii = joined.replace(/[^\x00-\x7f]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
writeFileSync(output, ascii);
