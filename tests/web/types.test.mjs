// The element's types as a TypeScript user gets them: the built package packed and unpacked
// into a project's node_modules, and a page's script (types/viewer_usage.ts) type-checked
// against it by tsc, its use of the element accepted and each marked misuse refused.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { bundleDir, projectRoot } from '../../demo/server.mjs';

test('a page script type-checks against the packed package, its misuses refused', (t) => {
  const project = fs.mkdtempSync(path.join(os.tmpdir(), 'dolmira-types-'));
  t.after(() => fs.rmSync(project, { recursive: true, force: true }));
  const [{ filename }] = JSON.parse(execFileSync('npm', ['pack', bundleDir, '--json', '--pack-destination', project],
    { cwd: project, encoding: 'utf8' }));
  const installed = path.join(project, 'node_modules', 'dolmira-web');
  fs.mkdirSync(installed, { recursive: true });
  execFileSync('tar', ['-xzf', path.join(project, filename), '-C', installed, '--strip-components=1']);
  fs.copyFileSync(path.join(projectRoot, 'tests/web/types/viewer_usage.ts'), path.join(project, 'viewer_usage.ts'));

  const tsc = path.join(projectRoot, 'node_modules/.bin/tsc');
  const check = spawnSync(tsc, ['--noEmit', '--strict', '--target', 'es2022', '--lib', 'es2022,dom',
    '--module', 'esnext', '--moduleResolution', 'bundler', 'viewer_usage.ts'], { cwd: project, encoding: 'utf8' });
  assert.equal(check.status, 0, `tsc refused the page script:\n${check.stdout}${check.stderr}`);
});
