// Writes the control's host interface for the element's scripts, read from the C++ table that
// the control object dispatches by (src/control/control_interface.h): an ES module with the
// class id, the properties, the methods and the events with their DISPIDs, and the types of the
// element for TypeScript, made from a template whose @MEMBERS@ and @EVENT_FIELDS@ lines this
// fills. A header whose table no longer has the shape read here stops the build with a message.
// Usage: node make_interface.mjs HEADER OUTPUT.js TEMPLATE.d.ts.in OUTPUT.d.ts
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const TYPES = { 'DispType::Int16': 'number', 'DispType::Int32': 'number', 'DispType::WideString': 'string' };
const ACCESS = ['Get', 'Put', 'Method', 'Event'];

// Tokens of C++ source: strings, numbers, names (with ::) and single punctuation characters;
// comments and preprocessor lines are skipped.
export function tokenize(source) {
  const tokens = [];
  const pattern = /\s+|\/\/[^\n]*|\/\*[\s\S]*?\*\/|#[^\n]*|"((?:[^"\\\n]|\\.)*)"|(0x[0-9a-fA-F]+|\d+)\b|([A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)|([^\s\w"])/gy;
  let match;
  while (pattern.lastIndex < source.length && (match = pattern.exec(source))) {
    const [, string, number, name, punctuation] = match;
    if (string !== undefined) tokens.push({ string });
    else if (number !== undefined) tokens.push({ number: Number(number) });
    else if (name !== undefined) tokens.push({ name });
    else if (punctuation !== undefined) tokens.push({ punctuation });
  }
  if (pattern.lastIndex < source.length) {
    throw new Error(`cannot read the header at "${source.slice(pattern.lastIndex, pattern.lastIndex + 20)}"`);
  }
  return tokens;
}

// The braced initializer starting at tokens[at] as nested arrays of values; an array whose only
// element is an array of arrays (std::array's braces around its elements) is that inner array.
function readInitializer(tokens, at) {
  const expect = (punctuation) => {
    if (tokens[at]?.punctuation !== punctuation) throw new Error(`expected "${punctuation}" in the table`);
    at += 1;
  };
  const read = () => {
    const token = tokens[at];
    if (token?.punctuation !== '{') {
      at += 1;
      if (token?.string !== undefined) return token.string;
      if (token?.number !== undefined) return token.number;
      if (token?.name !== undefined) return token.name;
      throw new Error('unexpected end of the table');
    }
    expect('{');
    const list = [];
    while (tokens[at]?.punctuation !== '}') {
      list.push(read());
      if (tokens[at]?.punctuation === ',') at += 1;
    }
    expect('}');
    return list.length === 1 && Array.isArray(list[0]) && list[0].every(Array.isArray) ? list[0] : list;
  };
  return read();
}

// The initializer of the constant `name` (`std::array<T, N> name = {...};`), whose N elements
// it must hold.
function arrayInitializerOf(tokens, name) {
  const at = tokens.findIndex((token, i) => token.name === name && tokens[i + 1]?.punctuation === '=');
  if (at < 0) throw new Error(`the header has no ${name}`);
  const list = readInitializer(tokens, at + 2);
  const size = tokens[at - 1]?.punctuation === '>' ? tokens[at - 2]?.number : undefined;
  if (list.length !== size) throw new Error(`${name} declares ${size} entries, ${list.length} were read`);
  return list;
}

// The string a member of a struct defaults to (`std::string_view name = "...";`).
function defaultString(tokens, name) {
  const at = tokens.findIndex((token, i) => token.name === name && tokens[i + 1]?.punctuation === '='
    && tokens[i + 2]?.string !== undefined);
  if (at < 0) throw new Error(`the header has no string ${name}`);
  return tokens[at + 2].string;
}

function typeOf(name, where) {
  const type = TYPES[name];
  if (!type) throw new Error(`${where}: unknown type ${name}`);
  return type;
}

// One DispEntry: { name, dispId, access, type, params }.
function readEntry(fields) {
  const [name, dispId, access, type = 'DispType::None', params = [], paramCount = 0] = fields;
  const accessName = typeof access === 'string' ? access.replace(/^DispAccess::/, '') : '';
  if (typeof name !== 'string' || !Number.isInteger(dispId) || !ACCESS.includes(accessName)) {
    throw new Error(`an entry of the table does not read as name, DISPID, access: ${JSON.stringify(fields)}`);
  }
  if (params.length !== paramCount) {
    throw new Error(`${name}: ${params.length} parameters listed, ${paramCount} counted`);
  }
  return {
    name,
    dispId,
    access: accessName,
    type: accessName === 'Get' || accessName === 'Put' ? typeOf(type, name) : null,
    params: params.map(([paramName, paramType, byRef = 'false']) => ({
      name: paramName, type: typeOf(paramType, `${name}(${paramName})`), byRef: byRef === 'true',
    })),
  };
}

// The interface as the element uses it.
export function readInterface(header) {
  const tokens = tokenize(header);
  const entries = arrayInitializerOf(tokens, 'kDolmiraXInterface').map(readEntry);
  const properties = new Map();
  for (const entry of entries.filter((e) => e.access === 'Get' || e.access === 'Put')) {
    const property = properties.get(entry.name)
      ?? { name: entry.name, dispId: entry.dispId, type: entry.type, get: false, put: false };
    if (property.dispId !== entry.dispId || property.type !== entry.type) {
      throw new Error(`${entry.name}: its getter and put differ in DISPID or type`);
    }
    property[entry.access === 'Get' ? 'get' : 'put'] = true;
    properties.set(entry.name, property);
  }
  const strip = ({ name, dispId, params }) => ({ name, dispId, params });
  return {
    classId: defaultString(tokens, 'classId'),
    // A property with a getter and a put is persistent: the page keeps it through a reload.
    members: [...properties.values()].map((p) => ({ ...p, persistent: p.get && p.put })),
    methods: entries.filter((e) => e.access === 'Method').map(strip),
    events: entries.filter((e) => e.access === 'Event').map(strip),
  };
}

export function moduleText(face, source) {
  const constant = (name, value) => {
    const text = Array.isArray(value)
      ? `[\n${value.map((item) => `  ${JSON.stringify(item)},\n`).join('')}]` : JSON.stringify(value);
    return `export const ${name} = ${text};\n`;
  };
  return `// Made from ${source} by make_interface.mjs.\n`
    + constant('CLASS_ID', face.classId)
    + constant('MEMBERS', face.members)
    + constant('METHODS', face.methods)
    + constant('EVENTS', face.events);
}

// The lines of the element's interface: properties (a write-only one reads as undefined) and
// methods (each returns a promise); and for each event the fields it carries (a by-reference
// argument can be changed by a listener).
export function typeLines(face) {
  const members = [];
  for (const { name, dispId, type, get, put } of face.members) {
    members.push(`  /** The control's ${name} (DISPID ${dispId}). */`);
    if (get && put) members.push(`  ${name}: ${type};`);
    else if (get) members.push(`  readonly ${name}: ${type};`);
    else members.push(`  get ${name}(): undefined;`, `  set ${name}(value: ${type});`);
  }
  for (const { name, dispId, params } of face.methods) {
    const list = params.map((p) => `${p.name}: ${p.type}`).join(', ');
    members.push(`  /** The control's ${name} (DISPID ${dispId}); rejects with the control's message. */`,
      `  ${name}(${list}): Promise<void>;`);
  }
  const events = face.events.map(({ name, dispId, params }) => {
    const fields = [`readonly dispid: ${dispId}`,
      ...params.map((p) => `${p.byRef ? '' : 'readonly '}${p.name}: ${p.type}`)];
    return `  ${name}: { ${fields.join('; ')} };`;
  });
  return { MEMBERS: members, EVENT_FIELDS: events };
}

export function typesText(face, template) {
  const lines = typeLines(face);
  return template.replace(/^[ \t]*@(\w+)@[ \t]*$/gm, (line, name) => {
    if (!lines[name]) throw new Error(`the template names an unknown list @${name}@`);
    return lines[name].join('\n');
  });
}

if (process.argv[1] === new URL(import.meta.url).pathname) {
  const [header, output, template, typesOutput] = process.argv.slice(2);
  const face = readInterface(readFileSync(header, 'utf8'));
  writeFileSync(output, moduleText(face, path.basename(header)));
  writeFileSync(typesOutput, typesText(face, readFileSync(template, 'utf8')));
}
