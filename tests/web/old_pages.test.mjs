// Old OBJECT pages: which OBJECTs become viewers, what each takes from its PARAMs and
// attributes, and when: after the parser closed it (also on a slow page), written by
// document.write() or inserted by script.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, getProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame, sampleOpening } from './harness/records.mjs';
import { classId, objectTag, oldPage, scriptTag, servePage, startSlowServer } from './old_pages_pages.mjs';

const env = useBrowser();

const info = '1;돌미라배;결승;김흑돌 5단;1:00;이백돌 6단;1:05;250;2026-12-16;서울;백 불계승';
const options = 'BoardSize=19;BoardColor=WoodColor;ShowOrderNo=0;ShowRuller=1;SoundEnabled=0;';

let pageNumber = 0;

function openOld(t, html, { encoding = 'euc-kr', ...options } = {}) {
  const url = servePage(env, `/old/page-${++pageNumber}.html`, html, encoding);
  return env.open(t, null, { url, ...options });
}

// What became of the page's OBJECTs: the viewers with their id and the OBJECTs left.
function upgradeState(page) {
  return page.evaluate(() => ({
    viewers: [...document.querySelectorAll('dolmira-viewer')].map((viewer) => viewer.id),
    objects: [...document.querySelectorAll('object')].map((object) => object.id),
  }));
}

test('PARAMs in any order and case are read INFO, DATA, OPTIONS, in EUC-KR and UTF-8 pages', async (t) => {
  const kinds = [
    ['euc-kr', '', 'BackCompat'],
    ['utf-8', '<!DOCTYPE html>\n', 'CSS1Compat'],
  ];
  for (const [encoding, doctype, mode] of kinds) {
    // INFO shows the first move and DATA the last: the last move shows only when INFO came first.
    const object = objectTag([
      ['OPTIONS', options],
      ['OrderNo', '10'],
      ['data', sampleGame],
      ['MarkNo', '3'],
      ['Info', info],
    ]);
    const page = await openOld(t, oldPage(object, { charset: encoding, doctype }), { encoding });
    assert.deepEqual(await page.evaluate(() => [document.characterSet.toLowerCase(), document.compatMode]), [encoding, mode]);
    assert.deepEqual(await upgradeState(page), { viewers: ['TABLE'], objects: [] }, encoding);
    assert.match(await boardLabel(page, '#TABLE'), /^Move 250 of 250/, encoding);
    assert.equal(await getProperty(page, '#TABLE', 'INFO'), info, encoding);
    assert.equal(await getProperty(page, '#TABLE', 'DATA'), sampleGame, encoding);
    assert.equal(await getProperty(page, '#TABLE', 'OPTIONS'), options, encoding);
  }
});

test('the viewer\'s own Korean texts stay whole in an EUC-KR page, with or without the script tag\'s charset', async (t) => {
  for (const script of [scriptTag, scriptTag.replace(' charset="utf-8"', '')]) {
    const html = oldPage(objectTag([['DATA', sampleOpening(1)]]), { script }).replace('<HTML>', '<HTML lang="ko">');
    const page = await openOld(t, html);
    assert.match(await boardLabel(page, '#TABLE'), /^1수 [^,]*1수, 흑 Q16, 따낸 돌 흑 0 백 0$/, script);
  }
});

test('a DATA value broken across lines in the page reads as one line', async (t) => {
  const broken = sampleOpening(30).replaceAll(';O', ';\r\n      O');
  const page = await openOld(t, oldPage(objectTag([['DATA', broken]])));
  assert.match(await boardLabel(page, '#TABLE'), /^Move 30 of 30/);
  assert.equal(await getProperty(page, '#TABLE', 'DATA'), sampleOpening(30).replaceAll(';O', ';      O'));
});

test('the viewer keeps the OBJECT\'s id, name, class, style, title and size, in pixels or percent', async (t) => {
  const extra = ' NAME="GAME" CLASS="kibo wide" TITLE="제1국" STYLE="border:2px solid rgb(255, 0, 0)"';
  const page = await openOld(
    t,
    oldPage(`<DIV style="width:800px">${objectTag([['DATA', sampleGame]], { width: '50%', height: 330, extra })}
      ${objectTag([['DATA', sampleGame]], { id: 'STYLED', extra: ' STYLE="width:200px"' })}</DIV>`),
  );
  const kept = await page.evaluate(() =>
    [...document.querySelectorAll('dolmira-viewer')].map((viewer) => {
      const box = viewer.getBoundingClientRect();
      return [viewer.id, viewer.getAttribute('name'), viewer.className, viewer.title,
        getComputedStyle(viewer).borderTopColor, box.width, box.height];
    }),
  );
  assert.deepEqual(kept, [
    ['TABLE', 'GAME', 'kibo wide', '제1국', 'rgb(255, 0, 0)', 404, 334],
    ['STYLED', null, '', '', 'rgb(0, 0, 0)', 200, 303],
  ]);
});

test('which OBJECTs are ours: the CLASSID, the script tag\'s list of older ones, a DATA record', async (t) => {
  const older = '1B2C3D4E-0000-4000-8000-00000000000A';
  const other = 'clsid:D27CDB6E-AE6D-11CF-96B8-444553540000';
  const record = sampleOpening(5);
  const cases = [
    ['upper', [], { classid: `clsid:${classId}` }, true],
    ['braces', [], { classid: `CLSID:{${classId.toLowerCase()}}` }, true],
    ['older', [], { classid: `clsid:{${older}}` }, true],
    ['record', [['DATA', record]], { classid: other }, true],
    ['noclassid', [['data', record]], { classid: null }, true],
    ['unrelated', [['movie', 'intro.swf']], { classid: other }, false],
    ['notarecord', [['DATA', 'intro.swf']], { classid: null }, false],
    ['halfrecord', [['DATA', `${record}hello;`]], { classid: null }, false],
    ['badnumber', [['DATA', 'O1=B,4 ,4;']], { classid: null }, false],
    ['oursbad', [['DATA', 'intro.swf']], { classid: `clsid:${classId}` }, true],
  ];
  const objects = cases.map(([id, params, attributes]) => objectTag(params, { id, ...attributes }));
  const script = scriptTag.replace('<SCRIPT', `<SCRIPT data-classids="clsid:{00000000-0000-0000-0000-000000000000}, ${older}"`);
  const page = await openOld(t, oldPage(objects.join('\n'), { script }));
  const state = await upgradeState(page);
  assert.deepEqual(state.viewers, cases.filter((c) => c[3]).map((c) => c[0]));
  assert.deepEqual(state.objects, cases.filter((c) => !c[3]).map((c) => c[0]));
  // An OBJECT left alone keeps its PARAMs and gains nothing.
  assert.deepEqual(
    await page.evaluate(() => [document.getElementById('unrelated').children.length, 'DATA' in document.getElementById('unrelated')]),
    [1, false],
  );
  assert.equal(await getProperty(page, '#oursbad', 'DATA'), 'intro.swf');
  assert.match(await boardLabel(page, '#record'), /^Move 5 of 5/);
});

test('with data-upgrade="classid" only the CLASSID makes an OBJECT ours', async (t) => {
  const record = sampleOpening(5);
  const script = scriptTag.replace('<SCRIPT', '<SCRIPT data-upgrade="classid"');
  const page = await openOld(
    t,
    oldPage(`${objectTag([['DATA', record]])}${objectTag([['DATA', record]], { id: 'OTHER', classid: null })}`, { script }),
  );
  assert.deepEqual(await upgradeState(page), { viewers: ['TABLE'], objects: ['OTHER'] });
});

test('a page sent in two chunks 300 ms apart, cut inside the OBJECT, loses no PARAM', async (t) => {
  const html = oldPage(
    `<SCRIPT>var before = performance.now();</SCRIPT>
     ${objectTag([['OPTIONS', options], ['DATA', sampleGame], ['INFO', info]])}
     <SCRIPT>var pause = performance.now() - before; document.TABLE.OrderNo = 10;</SCRIPT>`,
    { charset: 'utf-8' },
  );
  const server = await startSlowServer(html, '<PARAM NAME="DATA"');
  t.after(() => server.close());
  const page = await env.open(t, null, { url: server.url });
  // The parser stopped inside the OBJECT, so the page ran tasks while the OBJECT was open.
  assert.ok(await page.evaluate(() => window.pause) >= 100, 'the parser stopped inside the OBJECT');
  assert.equal(await getProperty(page, '#TABLE', 'INFO'), info);
  assert.equal(await getProperty(page, '#TABLE', 'OPTIONS'), options);
  assert.match(await boardLabel(page, '#TABLE'), /^Move 10 of 250/);
});

test('OBJECTs written by document.write() in pieces and inserted by script are upgraded', async (t) => {
  const record = sampleOpening(7);
  const page = await openOld(
    t,
    oldPage(`
      <SCRIPT>
        document.write('<OBJECT ID="WRITTEN" CLASSID="clsid:${classId}" WIDTH=300 HEIGHT=300>');
        document.write('<PARAM NAME="DATA" VALUE="${record}">');
        document.write('</OBJECT>');
      </SCRIPT>
      <SCRIPT>var writtenSeen = document.getElementById('WRITTEN').localName;</SCRIPT>`),
  );
  assert.equal(await page.evaluate(() => window.writtenSeen), 'dolmira-viewer');
  assert.match(await boardLabel(page, '#WRITTEN'), /^Move 7 of 7/);
  await page.evaluate(([data, id]) => {
    const object = document.createElement('object');
    object.id = 'INSERTED';
    const param = document.createElement('param');
    param.name = 'DATA';
    param.value = data;
    object.append(param);
    document.body.append(object);
    // Written to the OBJECT before the upgrade: applied to the viewer after the PARAMs.
    object.OrderNo = 3;
    window.oldReference = object;
    const holder = document.createElement('div');
    holder.innerHTML = `<object id="HTML" classid="clsid:{${id}}"></object>`;
    document.body.append(holder);
  }, [record, classId]);
  await page.evaluate(() => Promise.all([...document.querySelectorAll('dolmira-viewer')].map((viewer) => viewer.ready)));
  assert.deepEqual(await upgradeState(page), { viewers: ['WRITTEN', 'INSERTED', 'HTML'], objects: [] });
  assert.match(await boardLabel(page, '#INSERTED'), /^Move 3 of 7/);
});
