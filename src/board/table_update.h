#pragma once

#include "board/go_board.h"

namespace dolmira {

// Holds the board's layout and painting for its lifetime (ZBadukTable::BeginUpdate and
// EndUpdate), also when the write it guards throws.
class ZTableUpdate {
 public:
  explicit ZTableUpdate(ZBadukTable& table) : table_(table) { table_.BeginUpdate(); }
  ~ZTableUpdate() { table_.EndUpdate(); }
  ZTableUpdate(const ZTableUpdate&) = delete;
  ZTableUpdate& operator=(const ZTableUpdate&) = delete;

 private:
  ZBadukTable& table_;
};

}  // namespace dolmira
