// The fixed handicap points.
#include "formats/handicap_points.h"

namespace dolmira {

std::vector<BoardPoint> HandicapPoints(int size, int stones) {
  if (stones < 2 || stones > 9 || size < 7) return {};
  const bool middles = size % 2 == 1;
  // An even board has no middle line to hold a centre or side stone.
  if (stones > 4 && !middles) return {};
  // On 19 lines near is 4, far 16 and mid 10; on 9 lines they are 3, 7 and 5. Five stones on 19
  // lines give (16,4), (4,16), (16,16), (4,4) and (10,10).
  const int near = size >= 13 ? 4 : 3;
  const int far = size + 1 - near;
  const int mid = (size + 1) / 2;
  std::vector<BoardPoint> points = {{far, near}, {near, far}};
  if (stones >= 3) points.push_back({far, far});
  if (stones >= 4) points.push_back({near, near});
  if (stones >= 6) {
    points.push_back({near, mid});
    points.push_back({far, mid});
  }
  if (stones >= 8) {
    points.push_back({mid, near});
    points.push_back({mid, far});
  }
  if (stones % 2 == 1 && stones >= 5) points.push_back({mid, mid});
  return points;
}

}  // namespace dolmira
