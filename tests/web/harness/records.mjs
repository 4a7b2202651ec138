// The sample records as the tests use them.
import fs from 'node:fs';
import path from 'node:path';
import { projectRoot } from '../../../demo/server.mjs';

export const samplesDir = path.join(projectRoot, 'samples');
export const goldenDir = path.join(projectRoot, 'tests/render/golden');

// The record text of the whole 250-move sample game (the content of sample.bdw).
export const sampleGame = fs.readFileSync(path.join(samplesDir, 'sample.bdw'), 'latin1').trim();

// The record text of the sample game's first `moves` moves, with the captures they make.
export function sampleOpening(moves) {
  const next = sampleGame.indexOf(`O${moves + 1}=`);
  return next < 0 ? sampleGame : sampleGame.slice(0, next);
}
