// What a node of the game tree says besides its move: comment, name, annotation, marks.
#include "formats/node_properties.h"

#include <algorithm>
#include <array>

#include "formats/node_move.h"
#include "text/codec.h"

namespace dolmira {
namespace {

std::string WithoutBlanks(std::string_view value) {
  std::string text(value);
  // Bytes up to 32 are dropped, including CR and LF inside a value.
  std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) <= 32; });
  return text;
}

bool ReadPoint(std::string_view value, int& x, int& y) {
  const std::optional<NodeMove> move = ReadNodeMove(stBlack, value);
  // A pass ("" or "tt") reads as x 0, which is no point to mark.
  if (!move || move->x == 0) return false;
  x = move->x;
  y = move->y;
  return true;
}

shShape ShapeOf(std::string_view name) {
  if (name == "CR") return shCircle;
  if (name == "TR") return shTriangle;
  if (name == "MA") return shCross;
  if (name == "SQ") return shRect;
  return shNone;
}

int Emphasis(const GameTree& tree, const GameTreeProperty& property) {
  const std::span<const std::string> values = tree.Values(property);
  // Only a value of "2" gives 2; any other value, or none, gives 1.
  return !values.empty() && WithoutBlanks(values.front()) == "2" ? 2 : 1;
}

constexpr int kPoints = 19;

// The marks of one node, point by point: the last shape and the last label that name a point
// decide it, so a node that names a point many times still gives one mark for it.
class PointMarks {
 public:
  // Every point of a value "xy" or "xy:xy" gets `shape`.
  void Shapes(shShape shape, std::string_view raw) {
    const std::string value = WithoutBlanks(raw);
    const std::size_t colon = value.find(':');
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The first point must be valid, and a second point, if given, must be valid too; otherwise
    // the whole value is dropped.
    if (!ReadPoint(std::string_view(value).substr(0, colon), x1, y1)) return;
    x2 = x1;
    y2 = y1;
    if (colon != std::string::npos && !ReadPoint(std::string_view(value).substr(colon + 1), x2, y2))
      return;
    // min and max let either corner come first: "aa:cb" and "cb:aa" both cover columns 1 to 3 of
    // rows 1 and 2, six points, each overwriting any earlier shape.
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        shapes_[Index(x, y)] = shape;
    }
  }

  // A value "xy:text" labels its point with the text.
  void Label(std::string_view value) {
    const std::size_t colon = value.find(':');
    int x = 0, y = 0;
    // Only the point part loses its blanks; the label keeps its text as written.
    if (colon == std::string_view::npos || !ReadPoint(WithoutBlanks(value.substr(0, colon)), x, y))
      return;
    // The text is stored in code page 949. An empty one leaves any earlier label in place.
    std::string text = text::Utf8ToCp949(value.substr(colon + 1));
    if (!text.empty()) labels_[Index(x, y)] = std::move(text);
  }

  std::vector<ZPointMark> Marks() {
    std::vector<ZPointMark> marks;
    // Marks come out row by row from the top, and left to right within a row, one per point.
    for (int y = 1; y <= kPoints; ++y) {
      for (int x = 1; x <= kPoints; ++x) {
        const std::size_t point = Index(x, y);
        if (shapes_[point] != shNone || !labels_[point].empty())
          marks.push_back({x, y, shapes_[point], std::move(labels_[point])});
      }
    }
    return marks;
  }

 private:
  static std::size_t Index(int x, int y) {
    // (1, 1) is 0 and (19, 19) is 360.
    return static_cast<std::size_t>((y - 1) * kPoints + x - 1);
  }

  std::array<shShape, kPoints * kPoints> shapes_{};
  std::array<std::string, kPoints * kPoints> labels_;
};

std::string MarkerLetters(std::size_t child) {
  std::string letters;
  // Letters count like base 26 without a zero: child 0 is "A", 25 is "Z" and 26 is "AA" (n 27
  // gives A, then n 1 gives another A).
  for (std::size_t n = child + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

}  // namespace

std::string NodeText(const GameTree& tree, std::size_t node, std::string_view name) {
  const GameTreeProperty* property = tree.Find(node, name);
  // A property present without values gives empty text, the same as an absent one.
  if (property == nullptr || property->valueCount == 0) return {};
  return tree.Values(*property).front();
}

NodeAnnotation AnnotationOfNode(const GameTree& tree, std::size_t node) {
  static constexpr std::array<std::string_view, 4> kMove = {"BM", "DO", "IT", "TE"};
  static constexpr std::array<std::string_view, 4> kPosition = {"GB", "GW", "DM", "UC"};
  const auto among = [](const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  NodeAnnotation annotation;
  for (const GameTreeProperty& property : tree.Properties(node)) {
    // Only the first move annotation and the first position annotation count. Later ones fall
    // through and are ignored.
    if (annotation.move.empty() && among(kMove, property.name)) {
      annotation.move = property.name;
      // Only BM and TE carry a degree; DO and IT get 0.
      const bool takesEmphasis = property.name == "BM" || property.name == "TE";
      annotation.moveEmphasis = takesEmphasis ? Emphasis(tree, property) : 0;
    } else if (annotation.position.empty() && among(kPosition, property.name)) {
      annotation.position = property.name;
      annotation.positionEmphasis = Emphasis(tree, property);
    } else if (annotation.hotspot == 0 && property.name == "HO") {
      // The first HO gives the hotspot, with its degree read the same way as the others.
      annotation.hotspot = Emphasis(tree, property);
    }
  }
  return annotation;
}

std::vector<ZPointMark> MarksOfNode(const GameTree& tree, std::size_t node) {
  PointMarks marks;
  for (const GameTreeProperty& property : tree.Properties(node)) {
    const shShape shape = ShapeOf(property.name);
    const bool label = property.name == "LB";
    if (shape == shNone && !label) continue;
    // Every value of a mark property is applied in order, so a later value overrides an earlier
    // mark on the same point.
    for (const std::string& value : tree.Values(property)) {
      if (label) {
        marks.Label(value);
      } else {
        marks.Shapes(shape, value);
      }
    }
  }
  return marks.Marks();
}

std::vector<ZPointMark> VariationMarkers(const GameTree& tree, std::size_t node,
                                         std::size_t chosen) {
  std::vector<ZPointMark> markers;
  // A node with one child or none shows no markers.
  if (tree.ChildCount(node) < 2) return markers;
  std::size_t index = 0;
  for (std::size_t child = tree.FirstChild(node); child != GameTree::kNone;
       child = tree.NextSibling(child), ++index) {
    const std::optional<NodeMove> move = MoveOfNode(tree, child);
    // `index` counts every child, including those whose move is a pass or missing. So a marker's
    // letters and the `chosen` flag match the child's place among its siblings.
    if (move && move->x != 0)
      markers.push_back({move->x, move->y, shNone, MarkerLetters(index), index == chosen});
  }
  return markers;
}

}  // namespace dolmira
