// Game trees written back whole, read by an independent SGF reader: generated trees (depth,
// branching, unknown properties, escapes, Korean comments) and the hand-made files of trees/
// go through convert_trees (DOLMIRA_CONVERT_TREES), which loads each file and writes its tree;
// the reader must find the same nodes in the same shape with the same properties and values
// in both files, the root's FF, CA and AP aside (they are the writer's own).
import assert from 'node:assert/strict'
import {execFileSync} from 'node:child_process'
import fs from 'node:fs'
import os from 'node:os'
import path from 'node:path'
import test, {after} from 'node:test'

import sgf from '@sabaki/sgf'

const converter = process.env.DOLMIRA_CONVERT_TREES
const handMade = process.env.DOLMIRA_TREE_FILES
assert.ok(converter && handMade, 'DOLMIRA_CONVERT_TREES and DOLMIRA_TREE_FILES are set')

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'dolmira-trees-'))
after(() => fs.rmSync(scratch, {recursive: true, force: true}))

// A small generator of numbers, so that every run makes the same trees.
function random(seed) {
  let state = seed >>> 0
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0
    return state % n
  }
}

const letters = 'abcdefghijklmnopqrs'
const texts = [
  '흑이 두면 백이 산다', 'bracket ] inside', 'backslash \\ inside', 'colon: here',
  'two\nlines', '끝 \\] 둘 다', 'emoji 𝄞 and 바둑', ''
]
const unknown = ['XY', 'ZZ', 'QQ', 'MULTI']

// A tree of about `size` nodes: moves in turn, comments, names, unknown properties with one
// or more values, marks and labels; a node has up to `branching` children.
function generateTree(seed, size, branching) {
  const pick = random(seed)
  const point = () => letters[pick(19)] + letters[pick(19)]
  const root = {data: {GM: ['1'], FF: ['4'], CA: ['UTF-8'], SZ: ['19'], PB: ['김 ' + seed]},
    children: []}
  if (pick(2)) root.data.C = [texts[pick(texts.length)]]
  const open = [[root, 0]]
  let count = 1
  while (open.length > 0 && count < size) {
    const [parent, depth] = open.splice(pick(open.length), 1)[0]
    const children = depth === 0 ? 1 + pick(branching) : 1 + pick(pick(3) === 0 ? branching : 1)
    for (let i = 0; i < children && count < size; i++, count++) {
      const data = {[depth % 2 ? 'W' : 'B']: [point()]}
      if (pick(3) === 0) data.C = [texts[pick(texts.length)]]
      if (pick(6) === 0) data.N = [`변화 ${i}`]
      if (pick(5) === 0) data[unknown[pick(unknown.length)]] =
        Array.from({length: 1 + pick(3)}, () => texts[pick(texts.length)])
      if (pick(8) === 0) data.TR = [point(), point()]
      if (pick(8) === 0) data.LB = [`${point()}:${texts[pick(texts.length)]}`]
      const child = {data, children: []}
      parent.children.push(child)
      open.push([child, depth + 1])
    }
  }
  return root
}

// A node as plain data: its properties sorted by identifier (the order within a node may
// change), the root's FF, CA and AP left out, and its children.
function shape(node, isRoot = true) {
  const data = {}
  for (const id of Object.keys(node.data).sort()) {
    if (isRoot && ['FF', 'CA', 'AP'].includes(id)) continue
    data[id] = node.data[id]
  }
  return {data, children: node.children.map((child) => shape(child, false))}
}

function readFile(file) {
  const roots = sgf.parseBuffer(fs.readFileSync(file))
  assert.equal(roots.length, 1, `one game tree in ${path.basename(file)}`)
  return roots[0]
}

function convert(inDir, name) {
  const outDir = path.join(scratch, name)
  execFileSync(converter, [inDir, outDir])
  return outDir
}

// The most children any node of the tree has.
function widest(node) {
  let most = 0
  for (const stack = [node]; stack.length > 0;) {
    const next = stack.pop()
    most = Math.max(most, next.children.length)
    stack.push(...next.children)
  }
  return most
}

test('generated trees keep their nodes, shape, properties and values', () => {
  const inDir = path.join(scratch, 'generated')
  fs.mkdirSync(inDir)
  const trees = new Map()
  const kinds = [[40, 2], [200, 3], [30, 6], [300, 1]]
  for (let seed = 1; seed <= 24; seed++) {
    const [size, branching] = kinds[seed % kinds.length]
    const tree = generateTree(seed, size, branching)
    trees.set(`generated-${seed}.sgf`, tree)
    fs.writeFileSync(path.join(inDir, `generated-${seed}.sgf`), sgf.stringify([tree]))
  }
  const outDir = convert(inDir, 'generated-out')
  for (const [name, tree] of trees) {
    const read = readFile(path.join(outDir, name))
    assert.deepEqual(shape(read), shape(tree), name)
    assert.equal(read.data.CA[0], 'UTF-8')
  }
  const widths = [...trees.values()].map(widest)
  assert.ok(widths.some((w) => w >= 4) && widths.some((w) => w === 1), 'wide trees and a line')
})

const handMadeFiles = fs.readdirSync(handMade).filter((name) => name.endsWith('.sgf'))

test('the hand-made files are all there', () => {
  assert.ok(handMadeFiles.length >= 3, handMadeFiles.join(', '))
})

const handMadeOut = convert(handMade, 'hand-made-out')
for (const name of handMadeFiles) {
  test(`${name}: the tree written back is the tree of the file`, () => {
    const input = readFile(path.join(handMade, name))
    const output = readFile(path.join(handMadeOut, name))
    assert.deepEqual(shape(output), shape(input))
    assert.equal(output.data.FF[0], '4')
    assert.equal(output.data.CA[0], 'UTF-8')
    assert.equal(output.data.AP[0], 'Dolmira:interop')
  })
}
