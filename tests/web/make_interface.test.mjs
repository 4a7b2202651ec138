// The build's reading of the control's interface table (backends/web/make_interface.mjs): a small
// header in the table's own form, with the comments and line breaks the real one has, reads as
// the element's members, methods and events; a table whose shape the reader does not know
// stops the build with a message naming what is wrong.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readInterface, typesText } from '../../backends/web/make_interface.mjs';

function header(entries, count = entries.length) {
  return `#pragma once
#include <array>
namespace dolmira::control {
inline constexpr std::array<DispEntry, ${count}> kDolmiraXInterface = {{
${entries.join(',\n')}
}};
struct TypeLibraryInfo {
  std::string_view interfaceId = "D5A97A25-F05C-40D0-A46B-DF33CAF71449";
  std::string_view classId = "0A1B2C3D-0000-4111-8222-333344445555";  // the OBJECT's CLASSID
};
}  // namespace dolmira::control
`;
}

const ENTRIES = [
  '    {"Text", 4, DispAccess::Get, DispType::WideString}',
  '    {"Text", 4, DispAccess::Put, DispType::WideString}',
  '    // Only written.\n    {"Step", 6, DispAccess::Put, DispType::Int32}',
  '    {"Summary", 1, DispAccess::Get, DispType::WideString}',
  '    {"Open", 2, DispAccess::Method, DispType::None, {{{"FileName", DispType::WideString}}}, 1}',
  '    {"OnPing", 3, DispAccess::Event}',
  `    {"OnKey",
     11,
     DispAccess::Event,
     DispType::None,
     {{{"Key", DispType::Int16, true}, {"Label", DispType::WideString}}},
     2}`,
];

test('the table reads as properties, methods and events with their DISPIDs and types', () => {
  const face = readInterface(header(ENTRIES));
  assert.equal(face.classId, '0A1B2C3D-0000-4111-8222-333344445555');
  assert.deepEqual(face.members, [
    { name: 'Text', dispId: 4, type: 'string', get: true, put: true, persistent: true },
    { name: 'Step', dispId: 6, type: 'number', get: false, put: true, persistent: false },
    { name: 'Summary', dispId: 1, type: 'string', get: true, put: false, persistent: false },
  ]);
  assert.deepEqual(face.methods, [
    { name: 'Open', dispId: 2, params: [{ name: 'FileName', type: 'string', byRef: false }] },
  ]);
  assert.deepEqual(face.events, [
    { name: 'OnPing', dispId: 3, params: [] },
    { name: 'OnKey', dispId: 11, params: [
      { name: 'Key', type: 'number', byRef: true }, { name: 'Label', type: 'string', byRef: false }] },
  ]);

  const types = typesText(face, 'interface A {\n  @MEMBERS@\n}\ninterface B {\n  @EVENT_FIELDS@\n}\n');
  for (const line of [
    '  Text: string;',
    '  get Step(): undefined;\n  set Step(value: number);',
    '  readonly Summary: string;',
    '  Open(FileName: string): Promise<void>;',
    '  OnPing: { readonly dispid: 3 };',
    '  OnKey: { readonly dispid: 11; Key: number; readonly Label: string };',
  ]) {
    assert.ok(types.includes(line), `the types lack ${JSON.stringify(line)}:\n${types}`);
  }
});

test('a table of a shape the reader does not know stops the build', () => {
  const cases = [
    [header(ENTRIES, ENTRIES.length + 1), /declares 8 entries, 7 were read/],
    [header(['{"Text", 4, DispAccess::Get, DispType::Float}']), /Text: unknown type DispType::Float/],
    [header(['{"Open", 2, DispAccess::Method, DispType::None, {{{"A", DispType::Int16}}}, 2}']),
      /Open: 1 parameters listed, 2 counted/],
    [header(['{"Text", 4, DispAccess::Get, DispType::WideString}', '{"Text", 5, DispAccess::Put, DispType::WideString}']),
      /Text: its getter and put differ/],
    [header(['{"Text", DispAccess::Get, DispType::WideString}']), /does not read as name, DISPID, access/],
    [header(ENTRIES).replace('kDolmiraXInterface', 'kOtherTable'), /has no kDolmiraXInterface/],
    [header(ENTRIES).replace(/classId = "[^"]*"/, 'classId = kClassId'), /has no string classId/],
  ];
  for (const [text, message] of cases) assert.throws(() => readInterface(text), message);
  assert.throws(() => typesText(readInterface(header(ENTRIES)), '  @METHODS@\n'), /unknown list @METHODS@/);
});
