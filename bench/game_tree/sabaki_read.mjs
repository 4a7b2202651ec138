// Times @sabaki/sgf reading an SGF file into its tree: node bench/game_tree/sabaki_read.mjs
// FILE [RUNS]. Prints the best and the median of the runs in milliseconds, after a few runs
// that warm the engine up.
import fs from 'node:fs'

import sgf from '@sabaki/sgf'

const [file, runsText] = process.argv.slice(2)
const runs = Number(runsText ?? 30)
const buffer = fs.readFileSync(file)
let nodes = 0
const count = (node) => {
  let n = 0
  for (const stack = [node]; stack.length > 0; n++) stack.push(...stack.pop().children)
  return n
}
for (let i = 0; i < 5; i++) nodes = count(sgf.parseBuffer(buffer)[0])
const times = []
for (let i = 0; i < runs; i++) {
  const start = process.hrtime.bigint()
  sgf.parseBuffer(buffer)
  times.push(Number(process.hrtime.bigint() - start) / 1e6)
}
times.sort((a, b) => a - b)
console.log(`@sabaki/sgf parseBuffer: ${buffer.length} bytes, ${nodes} nodes, ` +
  `best ${times[0].toFixed(2)} ms, median ${times[runs >> 1].toFixed(2)} ms`)
