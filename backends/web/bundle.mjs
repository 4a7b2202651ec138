// Bundles the element's ES modules into dolmira.js, the one classic script a page includes:
// their code inside one function, so nothing leaks to the page's globals. Imports of
// `@generated/NAME` are the files the build makes in GENERATED_DIR; a picture imported as a .jpg
// file becomes its bytes in base64, for the browser to decode before the core is loaded.
// Every character beyond ASCII is written as an escape, so the bundle means the same whatever
// charset a page reads it in (old pages in EUC-KR include it without a charset attribute).
// DEPFILE names every file the bundle was made of, for the build to redo it when one changes.
// Usage: node bundle.mjs ENTRY OUTPUT GENERATED_DIR DEPFILE
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';

const [entry, output, generatedDir, depfile] = process.argv.slice(2).map((arg) => path.resolve(arg));
// Paths in the bundle's comments are the project's.
const projectRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const result = await esbuild.build({
  entryPoints: [entry],
  outfile: output,
  bundle: true,
  format: 'iife',
  charset: 'ascii',
  banner: { js: "/* Dolmira web viewer: <dolmira-viewer> */\n'use strict';" },
  alias: { '@generated': generatedDir },
  loader: { '.jpg': 'base64' },
  absWorkingDir: projectRoot,
  metafile: true,
  logLevel: 'warning',
});

const inputs = Object.keys(result.metafile.inputs).map((input) => path.resolve(projectRoot, input));
const escape = (file) => file.replace(/([ #$])/g, '\\$1');
writeFileSync(depfile, `${escape(output)}: ${inputs.map(escape).join(' \\\n  ')}\n`);
