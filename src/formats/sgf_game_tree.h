#pragma once

#include <string_view>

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

}  // namespace dolmira
