// The panel's layouts: an element too narrow for the info panel beside the board turns compact
// (the board fills the width, the bar and the folded info panel below it), the page may ask for
// large bar targets, and nothing on the bar overlaps.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';

const env = useBrowser();
const info = '1;돌미라배;결승;김흑돌 5단;1:00;이백돌 6단;1:05;250;2026-12-16;서울;백 불계승';

// The boxes of the bar's controls, the board's canvas (CSS and device pixels), the element and
// the page's scroll width.
const measure = (p) =>
  p.evaluate(() => {
    const viewer = document.querySelector('#v');
    const root = viewer.shadowRoot;
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const canvas = root.querySelector('canvas[part="board"]');
    return {
      viewer: box(viewer),
      canvas: { ...box(canvas), pixels: [canvas.width, canvas.height] },
      controls: [...root.querySelectorAll('.dolmira-bar-panel > *')].map((element) => ({
        name: element.dataset.action || element.dataset.name,
        ...box(element),
      })),
      info: { ...box(root.querySelector('[data-name="PanelInfo"]')), shown: root.querySelector('[data-name="PanelInfo"]').checkVisibility() },
      fold: root.querySelector('.dolmira-fold')?.hidden === false,
      scrollWidth: document.documentElement.scrollWidth,
    };
  });

function assertNoOverlap(controls) {
  for (let i = 0; i < controls.length; ++i) {
    for (let j = i + 1; j < controls.length; ++j) {
      const [a, b] = [controls[i], controls[j]];
      const apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      assert.ok(apart, `${a.name} overlaps ${b.name}`);
    }
  }
}

test('on a 390 pixel phone the viewer is compact: no sideways scroll, the whole board, large targets', async (t) => {
  for (const dpr of [1, 2]) {
    const p = await env.open(
      t,
      '<div style="padding:0 16px"><dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer></div>',
      { width: 390, height: 844, dpr },
    );
    await setProperty(p, '#v', 'INFO', info);
    await setProperty(p, '#v', 'DATA', sampleGame);
    const m = await measure(p);
    assert.equal(m.scrollWidth, 390, `dpr ${dpr}`);
    assert.equal(m.viewer.width, 358);
    // The board fills the width, square, at device pixels, and the bar lies below it.
    assert.deepEqual([m.canvas.left, m.canvas.width, m.canvas.height], [m.viewer.left, 358, 358]);
    assert.deepEqual(m.canvas.pixels, [358 * dpr, 358 * dpr]);
    for (const control of m.controls) {
      assert.ok(control.width >= 24 && control.height >= 24, `${control.name} ${control.width} x ${control.height}`);
      assert.ok(control.top >= m.canvas.bottom && control.right <= m.viewer.right, control.name);
    }
    assertNoOverlap(m.controls);
    // The info panel waits under its disclosure, which opens it within the element's width.
    assert.ok(m.fold);
    assert.equal(m.info.shown, false);
    await p.locator('#v summary').click();
    const opened = await measure(p);
    assert.ok(opened.info.shown && opened.info.right <= opened.viewer.right && opened.info.top >= opened.controls[0].bottom);
    assert.ok(opened.viewer.bottom >= opened.info.bottom, 'the element grows with its open info panel');
    assert.equal(opened.scrollWidth, 390);
  }
});

test('a wide viewer keeps the designed layout; large targets only where the page asks', async (t) => {
  for (const large of [false, true]) {
    const attribute = large ? ' large-targets' : '';
    const p = await env.open(t, `<dolmira-viewer id="v"${attribute} style="width:576px;height:379px"></dolmira-viewer>`);
    await setProperty(p, '#v', 'INFO', info);
    await setProperty(p, '#v', 'DATA', sampleGame);
    const m = await measure(p);
    assert.equal(m.fold, false);
    assert.ok(m.info.shown && m.info.left >= m.viewer.left + m.canvas.height - 1 && m.info.right <= m.viewer.right, 'the info panel beside the board');
    const buttons = m.controls.filter((control) => control.name !== 'TrackDelay');
    assertNoOverlap(m.controls);
    for (const control of m.controls) assert.ok(control.bottom <= m.viewer.bottom, `${control.name} ${control.bottom} ${m.viewer.bottom}`);
    if (large) {
      assert.equal(m.canvas.height, 379 - 36);
      assert.ok(buttons.every((button) => button.width >= 24 && button.height >= 24));
    } else {
      assert.equal(m.canvas.height, 362);
      assert.deepEqual([buttons[0].width, buttons[0].height], [14, 15]);
    }
  }
});
