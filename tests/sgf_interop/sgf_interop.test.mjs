// The SGF files our writer made (write_cases) read by an independent SGF reader: each gives the
// moves, the set-up stones, the start number and the game facts our board held, written beside
// it as JSON. DOLMIRA_SGF_CASES names the folder write_cases wrote.
import assert from 'node:assert/strict'
import fs from 'node:fs'
import path from 'node:path'
import test from 'node:test'

import sgf from '@sabaki/sgf'

const dir = process.env.DOLMIRA_SGF_CASES
assert.ok(dir, 'DOLMIRA_SGF_CASES names the folder of the cases')
const names = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'))

const factProperties = {
  black: 'PB', blackRank: 'BR', white: 'PW', whiteRank: 'WR', event: 'EV', round: 'RO',
  date: 'DT', place: 'PC', result: 'RE', komi: 'KM', handicap: 'HA', timeLimit: 'TM'
}

// A point of the reader ([column, row] from 0) as the JSON has it (from 1); null for a pass,
// which is an empty value, or "tt" on boards of up to 19 lines.
function point(value, size) {
  if (value === '' || (value === 'tt' && size <= 19)) return null
  const [x, y] = sgf.parseVertex(value)
  assert.ok(x >= 0 && x < size && y >= 0 && y < size, `point ${value} lies on the board`)
  return [x + 1, y + 1]
}

function byPoint(a, b) {
  return a[1] - b[1] || a[0] - b[0]
}

// The game as the reader gives it: one tree whose nodes each have at most one child.
function readGame(file) {
  const roots = sgf.parseBuffer(fs.readFileSync(file))
  assert.equal(roots.length, 1, 'one game in the file')
  const nodes = []
  for (let node = roots[0]; node; node = node.children[0]) {
    assert.ok(node.children.length <= 1, `node ${nodes.length} has no variations`)
    nodes.push(node.data)
  }
  return nodes
}

function readCase(name) {
  const size = JSON.parse(fs.readFileSync(path.join(dir, `${name}.json`), 'utf8')).size
  const [root, ...rest] = readGame(path.join(dir, `${name}.sgf`))
  assert.equal(root.FF?.[0], '4')
  assert.equal(root.GM?.[0], '1')
  assert.equal(root.CA?.[0], 'UTF-8')
  assert.equal(Number(root.SZ?.[0]), size)

  const setUp = {B: [], W: []}
  for (const color of ['B', 'W']) {
    for (const value of root[`A${color}`] ?? []) {
      for (const [x, y] of sgf.parseCompressedVertices(value)) setUp[color].push([x + 1, y + 1])
    }
    setUp[color].sort(byPoint)
  }
  assert.equal(root.AE, undefined, 'nothing is cleared')

  const moves = []
  let start = 1
  for (const [i, node] of [root, ...rest].entries()) {
    if (i > 0) {
      for (const key of ['AB', 'AW', 'AE']) assert.equal(node[key], undefined, `${key} in node ${i}`)
    }
    const colors = ['B', 'W'].filter((color) => node[color])
    assert.ok(colors.length <= 1, `node ${i} holds one move at most`)
    for (const color of colors) {
      assert.equal(node[color].length, 1, `node ${i} has one point`)
      if (moves.length === 0 && node.MN) start = Number(node.MN[0])
      moves.push([color, point(node[color][0], size)])
    }
  }

  const facts = {}
  for (const [fact, property] of Object.entries(factProperties)) {
    facts[fact] = root[property]?.[0] ?? ''
  }
  return {size, start, setUp, moves, facts}
}

function expectedCase(name) {
  const expected = JSON.parse(fs.readFileSync(path.join(dir, `${name}.json`), 'utf8'))
  for (const color of ['B', 'W']) expected.setUp[color].sort(byPoint)
  return expected
}

test('the cases cover samples, passes, runs of one colour, set-up stones and captures', () => {
  const cases = names.map(expectedCase)
  const some = (check) => cases.some(check)
  assert.ok(names.filter((name) => name.startsWith('sample-')).length >= 11, 'every sample')
  assert.ok(some((c) => c.moves.some(([, p]) => p === null)), 'a pass')
  assert.ok(some((c) => c.moves.some(([color], i) => i > 0 && color === c.moves[i - 1][0])),
    'a move of the same colour as the one before')
  assert.ok(some((c) => c.setUp.B.length > 0 && c.setUp.W.length > 0), 'set-up stones')
  assert.ok(some((c) => c.removals > 0), 'a capture')
  assert.ok(some((c) => c.setUpRemovals > 0), 'a set-up stone captured in the game')
  assert.ok(some((c) => c.start !== 1), 'a record that does not start at move 1')
})

for (const name of names) {
  test(`${name}: the reader finds the moves, set-up, start and facts the board held`, () => {
    const expected = expectedCase(name)
    const read = readCase(name)
    assert.deepEqual(read.moves, expected.moves)
    assert.deepEqual(read.setUp, expected.setUp)
    if (expected.moves.length > 0) assert.equal(read.start, expected.start)
    assert.deepEqual(read.facts, expected.facts)
  })
}
