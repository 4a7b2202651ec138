// The SGF we write for each record of the Go servers' formats (server_cases), read by an
// independent SGF reader and replayed here by the rules of Go to the final position our board
// held. DOLMIRA_SERVER_CASES names the folder server_cases wrote.
import assert from 'node:assert/strict'
import fs from 'node:fs'
import path from 'node:path'
import test from 'node:test'

import sgf from '@sabaki/sgf'

const dir = process.env.DOLMIRA_SERVER_CASES
assert.ok(dir, 'DOLMIRA_SERVER_CASES names the folder of the cases')
const names = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'))

const neighbours = (size, [x, y]) =>
  [[x - 1, y], [x + 1, y], [x, y - 1], [x, y + 1]].filter(
    ([a, b]) => a >= 0 && a < size && b >= 0 && b < size)

// The stones of the group at `point` when it has no liberty, else nothing.
function deadGroup(board, size, point) {
  const color = board[point[1]][point[0]]
  const seen = new Set([point.join()])
  const stack = [point]
  const group = []
  while (stack.length > 0) {
    const p = stack.pop()
    group.push(p)
    for (const [x, y] of neighbours(size, p)) {
      if (board[y][x] === '.') return []
      if (board[y][x] === color && !seen.has(`${x},${y}`)) {
        seen.add(`${x},${y}`)
        stack.push([x, y])
      }
    }
  }
  return group
}

// Plays a stone: opposing groups without liberties are taken, then its own if it has none.
function play(board, size, color, point) {
  const [x, y] = point
  assert.equal(board[y][x], '.', `the point ${point} is empty`)
  board[y][x] = color
  for (const n of neighbours(size, point)) {
    if (board[n[1]][n[0]] !== '.' && board[n[1]][n[0]] !== color) {
      for (const [a, b] of deadGroup(board, size, n)) board[b][a] = '.'
    }
  }
  for (const [a, b] of deadGroup(board, size, point)) board[b][a] = '.'
}

function replay(file) {
  const roots = sgf.parseBuffer(fs.readFileSync(file))
  assert.equal(roots.length, 1, 'one game in the file')
  const root = roots[0]
  const size = Number(root.data.SZ?.[0] ?? 19)
  const board = Array.from({length: size}, () => Array(size).fill('.'))
  for (const [property, color] of [['AB', 'B'], ['AW', 'W']]) {
    for (const value of root.data[property] ?? []) {
      for (const [x, y] of sgf.parseCompressedVertices(value)) board[y][x] = color
    }
  }
  for (let node = root; node; node = node.children[0]) {
    assert.ok(node.children.length <= 1, 'the servers\' records have one line')
    for (const color of ['B', 'W']) {
      const value = node.data[color]?.[0]
      if (value === undefined || value === '') continue
      play(board, size, color, sgf.parseVertex(value))
    }
  }
  return {size, rows: board.map((row) => row.join(''))}
}

test('the cases cover every server format and a handicap', () => {
  for (const extension of ['.gib', '.ngf', '.ugf', '.ugi']) {
    assert.ok(names.some((name) => name.endsWith(extension)), extension)
  }
  const sgfs = names.map((name) => fs.readFileSync(path.join(dir, `${name}.sgf`), 'utf8'))
  assert.ok(sgfs.some((text) => text.includes('AB[')), 'a handicap')
  assert.ok(sgfs.some((text) => text.includes('C[')), 'comments')
})

for (const name of names) {
  test(`${name}: the SGF written replays to the board's final position`, () => {
    const expected = JSON.parse(fs.readFileSync(path.join(dir, `${name}.json`), 'utf8'))
    assert.deepEqual(replay(path.join(dir, `${name}.sgf`)), expected)
  })
}
