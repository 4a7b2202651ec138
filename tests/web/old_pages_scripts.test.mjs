// Scripts of old OBJECT pages: finding the viewer the old ways, references to the OBJECT taken
// before the upgrade, handlers of <script for event> and ID_Event functions with their
// arguments, OnKeyPress answered by an old handler, what is skipped with a notice, a page under
// a Content Security Policy, and the ObjectHTML round trip.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, canvasPicture, cellPoint, getProperty, setProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame, sampleOpening } from './harness/records.mjs';
import { objectTag, oldPage, scriptTag, servePage } from './old_pages_pages.mjs';

const env = useBrowser();

// Before the bundle: console.info is recorded, so that the page's notices can be read back.
const recordNotices = `<SCRIPT>var notices = []; var pageInfo = console.info;
  console.info = function (text) { notices.push(String(text)); pageInfo.apply(console, arguments); };</SCRIPT>`;

let pageNumber = 0;

function openOld(t, body, { head = '', encoding = 'euc-kr', script = scriptTag } = {}) {
  const html = oldPage(body, { head, charset: encoding, script: recordNotices + script });
  const url = servePage(env, `/old-scripts/page-${++pageNumber}.html`, html, encoding);
  return env.open(t, null, { url });
}

const notices = (page) => page.evaluate(() => window.notices);
const boardObject = (params, options) => objectTag(params, { width: 576, height: 379, ...options });

async function clickCell(page, selector, column, row) {
  const { x, y } = await cellPoint(page, selector, column, row);
  await page.mouse.click(x, y);
}

test('scripts find the viewer every old way, and a reference to the old OBJECT forwards to it', async (t) => {
  const page = await openOld(
    t,
    `${objectTag([['DATA', sampleGame]], { extra: ' NAME="BADUK"' })}
     <OBJECT NAME="NONAME" WIDTH=200 HEIGHT=200><PARAM NAME="DATA" VALUE="${sampleOpening(4)}"></OBJECT>
     <SCRIPT>
       var ways = [document.getElementById('TABLE'), window.TABLE, document.TABLE, document.BADUK,
         document.all.TABLE, document.all['TABLE'], document.all.item('TABLE'),
         document.getElementsByName('BADUK')[0]];
       var byName = [window.NONAME, document.NONAME, document.getElementsByName('NONAME')[0]];
       var old = document.createElement('OBJECT');
       old.setAttribute('classid', 'clsid:E42C1378-6B17-4849-B89C-DB698F535013');
       old.id = 'LATER';
       document.body.appendChild(old);
     </SCRIPT>`,
  );
  const found = await page.evaluate(() => [
    window.ways.map((way) => way && way.localName === 'dolmira-viewer' && way.id === 'TABLE'),
    window.byName.map((way) => way && way.localName === 'dolmira-viewer' && way.getAttribute('name') === 'NONAME'),
  ]);
  assert.deepEqual(found, [Array(8).fill(true), Array(3).fill(true)]);
  const forwarded = await page.evaluate(async (data) => {
    const old = window.old;
    old.DATA = data;
    old.OrderNo = 20;
    const wasShown = document.getElementById('LATER').shadowRoot.querySelector('canvas').getAttribute('aria-label');
    await old.LoadFile('/samples/sample.sgf');
    return [old.isConnected, old.DATA, wasShown, old.ObjectHTML.includes('O250='), old.ready instanceof Promise];
  }, sampleOpening(30));
  assert.deepEqual(forwarded, [false, sampleOpening(30), forwarded[2], true, true]);
  assert.match(forwarded[2], /^Move 20 of 30/);
});

test('handlers of <script for event> and ID_Event functions hear the events with their arguments', async (t) => {
  const page = await openOld(
    t,
    `<SCRIPT>var heard = [];</SCRIPT>
     <SCRIPT for="TABLE" event="OnClickStone(x, y, t, c)">heard.push(['before', x, y, t, c, this.id]);</SCRIPT>
     ${boardObject([['DATA', sampleGame]], { extra: ' NAME="BADUK"' })}
     <SCRIPT FOR="TABLE" EVENT="onclickstone( posX,posY , kind,ch )">heard.push(['after', posX, posY, kind, ch]);</SCRIPT>
     <SCRIPT for="BADUK" event="OnClickStone">heard.push(['by name', arguments.length]);</SCRIPT>
     <SCRIPT for="TABLE" event="OnActivate()"><!--
       heard.push(['activate']);
     //--></SCRIPT>
     <SCRIPT>function TABLE_OnClickStone(a, b, c, d) { heard.push(['global', a, b, c, d]); }</SCRIPT>`,
  );
  await setProperty(page, '#TABLE', 'OrderNo', 10);
  await clickCell(page, '#TABLE', 16, 4); // move 1, black
  // A function defined after the upgrade is found at the next event.
  await page.evaluate(() => {
    window.BADUK_OnClickStone = (x, y) => window.heard.push(['late', x, y]);
  });
  await clickCell(page, '#TABLE', 10, 3); // an empty cell at move 11
  assert.deepEqual(await page.evaluate(() => window.heard), [
    ['activate'],
    ['before', 16, 4, 'B', '', 'TABLE'],
    ['after', 16, 4, 'B', ''],
    ['by name', 4],
    ['global', 16, 4, 'B', ''],
    ['before', 10, 3, '', '', 'TABLE'],
    ['after', 10, 3, '', ''],
    ['by name', 4],
    ['global', 10, 3, '', ''],
    ['late', 10, 3],
  ]);
});

test('an old OnKeyPress handler replaces the key by its return value and cancels it', async (t) => {
  const page = await openOld(
    t,
    `${boardObject([['DATA', sampleGame]])}
     <SCRIPT>
       var rule = '';
       function TABLE_OnKeyPress(k) {
         if (rule == 'swap' && k == 39) return 37;
         if (rule == 'false') return false;
         if (rule == 'zero') return 0;
         if (rule == 'returnValue') window.event.returnValue = false;
         if (rule == 'event') window.event.Key = 36;
       }
     </SCRIPT>
     <SCRIPT for="TABLE" event="OnKeyPress(Key)">if (rule == 'for' && Key == 39) return 35;</SCRIPT>`,
  );
  await setProperty(page, '#TABLE', 'OrderNo', 100);
  await page.locator('#TABLE canvas[part="board"]').first().focus();
  const steps = [
    ['', 101],
    ['swap', 100],
    ['false', 100],
    ['zero', 100],
    ['returnValue', 100],
    ['for', 250],
    ['event', 1],
  ];
  for (const [rule, move] of steps) {
    await page.evaluate((r) => { window.rule = r; }, rule);
    await page.keyboard.press('ArrowRight');
    assert.match(await boardLabel(page, '#TABLE'), new RegExp(`^Move ${move} of 250`), `rule '${rule}'`);
  }
});

test('VBScript handlers and events that are not a plain list of names are skipped with a notice', async (t) => {
  const page = await openOld(
    t,
    `${boardObject([['DATA', sampleGame]])}
     <SCRIPT for="TABLE" event="OnClickStone(x, y, t, c)" language="VBScript">MsgBox x</SCRIPT>
     <SCRIPT for="TABLE" event="OnKeyPress(Key)" type="text/vbscript">Key = 0</SCRIPT>
     <SCRIPT for="TABLE" event="OnClickStone(x); window.ran = 'event'; (">window.ran = 'text 1';</SCRIPT>
     <SCRIPT for="TABLE" event="OnClickStone(x = window.ran = 'default')">window.ran = 'text 2';</SCRIPT>
     <SCRIPT for="TABLE" event="OnNoSuchEvent(x)">window.ran = 'text 3';</SCRIPT>
     <SCRIPT for="TABLE" event="OnClickStone(new)">window.ran = 'text 4';</SCRIPT>
     <SCRIPT for="window" event="onload">window.windowScript = 'ran';</SCRIPT>`,
  );
  await setProperty(page, '#TABLE', 'OrderNo', 10);
  await clickCell(page, '#TABLE', 16, 4);
  assert.equal(await page.evaluate(() => window.ran), undefined);
  const shown = await notices(page);
  assert.equal(shown.filter((text) => /VBScript/.test(text)).length, 1, shown.join('\n'));
  assert.equal(shown.filter((text) => /is skipped/.test(text)).length, 4, shown.join('\n'));
  assert.equal(shown.length, 5, shown.join('\n'));
});

test('under a Content Security Policy without unsafe-eval all but <script for> works, with one notice', async (t) => {
  const csp = `<META http-equiv="Content-Security-Policy" content="script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'">`;
  const page = await openOld(
    t,
    `${boardObject([['DATA', sampleGame]])}
     <SCRIPT for="TABLE" event="OnClickStone(x, y, t, c)">window.heard = 'script for';</SCRIPT>
     <SCRIPT for="TABLE" event="OnKeyPress(Key)">window.heard = 'script for';</SCRIPT>
     <SCRIPT>function TABLE_OnClickStone(x, y) { window.clicked = [x, y]; } document.TABLE.OrderNo = 10;</SCRIPT>`,
    { head: csp },
  );
  assert.match(await boardLabel(page, '#TABLE'), /^Move 10 of 250/);
  await clickCell(page, '#TABLE', 16, 4);
  assert.deepEqual(await page.evaluate(() => [window.clicked, window.heard]), [[16, 4], undefined]);
  const shown = await notices(page);
  assert.equal(shown.length, 1, shown.join('\n'));
  assert.match(shown[0], /Content Security Policy[^]*unsafe-eval/);
});

test('ObjectHTML pasted into a new page shows the same game at the same options', async (t) => {
  const record = `S1=3,3,3,0,"<>&;${sampleOpening(60)}`;
  const options = 'BoardSize=19;BoardColor=$E0C080;ShowOrderNo=1;ShowRuller=0;SoundEnabled=0;';
  const first = await openOld(t, objectTag([['DATA', record], ['OPTIONS', options]]));
  const html = await getProperty(first, '#TABLE', 'ObjectHTML');
  assert.match(html, /&quot;&lt;&gt;&amp;/);
  const picture = await canvasPicture(first, '#TABLE');
  for (const script of [scriptTag, scriptTag.replace('<SCRIPT', '<SCRIPT data-upgrade="classid"')]) {
    for (const encoding of ['euc-kr', 'utf-8']) {
      const second = await openOld(t, `<P>${html}</P>`, { script, encoding });
      const [text, ownHtml] = await second.evaluate(() => [document.TABLE.DATA, document.TABLE.ObjectHTML]);
      assert.ok(text.startsWith('P=B,1;V=1,1,19,19;S1=3,3,3,0,"<>&;O1='), text.slice(0, 40));
      assert.equal(ownHtml, html);
      assert.equal(await getProperty(second, '#TABLE', 'OPTIONS'), options);
      assert.deepEqual(await canvasPicture(second, '#TABLE'), picture, `${script} ${encoding}`);
    }
  }
});
