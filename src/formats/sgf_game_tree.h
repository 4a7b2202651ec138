#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/game_tree.h"

namespace dolmira {

// The first game tree of an SGF text, whole: every node with every property, unknown ones
// included, values with their escapes resolved (a backslash before a line break removes both)
// and decoded to UTF-8 by the charset SgfTextCharset finds for the root's first CA. It takes
// what the main line walk takes and keeps the rest: properties before the first node, after a
// ")" and values without a name are dropped; a property without a value gets one empty value
// (as a move without one is read as a pass); "()" holds nothing; parentheses left open at the
// end of the text are closed there; the game tree ends at the ")" that closes its first node's
// variation, and what follows it is not read. A tree without any node is empty. The tree is
// built in one pass with a stack of its own, so nesting of any depth reads.
GameTree ReadSgfGameTree(std::string_view text);

// What the first game tree of an SGF text lacks at its end, in words for a message: "file ends
// inside a node" when the text ends inside a property (a value without its "]", a name without
// a value), "no closing parenthesis" when it ends after whole nodes with a variation still open.
// Empty for a tree that is closed and for a text without one. ReadSgfGameTree reads such a
// tree as far as it goes.
std::string SgfTreeDamage(std::string_view text);

// The game trees of an SGF text, a collection holding several: each as the piece of the text
// that reads as that game alone. A game tree is an outermost "(" that holds a node opening
// right after a "(", as the main line walk finds one; its piece runs from its "(" to the next
// tree's, what lies between going with the game before, the first from the start of the text
// and the last to its end, so the pieces together are the whole text. A text with one game
// tree or none, or with a node before its first tree, is one piece.
std::vector<std::string_view> SgfGameTreeTexts(std::string_view text);

}  // namespace dolmira
