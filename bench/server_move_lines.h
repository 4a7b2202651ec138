#pragma once
// The move lines of the servers' record files, as the benches write them: move `n` of `color` (1
// black, 2 white) at the zero-based point (x, y).
#include <string>

namespace dolmira::bench {

inline std::string GibMove(int n, int color, int x, int y) {
  return "STO 0 " + std::to_string(n) + " " + std::to_string(color) + " " + std::to_string(x) +
         " " + std::to_string(y) + "\r\n";
}

inline std::string NgfMove(int n, int color, int x, int y) {
  const char cx = static_cast<char>('B' + x), cy = static_cast<char>('B' + y);
  return std::string("PM") + static_cast<char>('A' + n / 26 % 26) +
         static_cast<char>('A' + n % 26) + (color == 1 ? 'B' : 'W') + cx + cy + cy + cx + "\r\n";
}

inline std::string UgfMove(int n, int color, int x, int y) {
  return std::string{static_cast<char>('A' + x), static_cast<char>('A' + y)} +
         (color == 1 ? ",B1," : ",W1,") + std::to_string(n) + ",0\r\n";
}

}  // namespace dolmira::bench
