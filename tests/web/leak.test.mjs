// Creating and removing many viewers leaves the core's memory and the page's DOM nodes where
// they were once the first few have come and gone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';

const env = useBrowser();

async function cycle(page, count) {
  await page.evaluate(
    async ([n, data]) => {
      for (let i = 0; i < n; ++i) {
        const viewer = document.createElement('dolmira-viewer');
        viewer.style.cssText = 'width:400px;height:300px';
        viewer.DATA = data;
        document.body.append(viewer);
        await viewer.ready;
        viewer.OrderNo = 100;
        viewer.remove();
      }
    },
    [count, sampleGame],
  );
}

async function measure(page, cdp) {
  // The last viewer removed may still be named by a task or frame callback already queued (its
  // announcements, its build queue's turn): let those run before counting what stays.
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => setTimeout(() => setTimeout(done, 50)))),
  );
  await cdp.send('HeapProfiler.collectGarbage');
  const { nodes } = await cdp.send('Memory.getDOMCounters');
  const wasm = await page.evaluate(() => customElements.get('dolmira-viewer').coreMemoryBytes);
  return { nodes, wasm };
}

test('200 viewers created and removed leak neither core memory nor DOM nodes', async (t) => {
  const page = await env.open(t, '', { waitReady: false });
  const cdp = await page.context().newCDPSession(page);
  await cycle(page, 20);
  const settled = await measure(page, cdp);
  assert.ok(settled.wasm > 0, 'the core holds no memory');
  await cycle(page, 180);
  const after = await measure(page, cdp);
  assert.equal(after.wasm, settled.wasm, 'the core\'s memory grew');
  assert.ok(after.nodes <= settled.nodes, `DOM nodes grew from ${settled.nodes} to ${after.nodes}`);
});
