#pragma once

#include <memory>

#include "board/go_board.h"
#include "platform/platform.h"
#include "thread_installs.h"

namespace dolmira::library {

// A board of the core with the platform it runs on: no screen, no sound, timers that never
// tick, and nothing that accumulates however long a host runs. The board is made, used and
// destroyed with that platform in place on the calling thread (`Use`), whichever platform the
// host has.
class TableHost {
 public:
  TableHost();
  ~TableHost();
  TableHost(const TableHost&) = delete;
  TableHost& operator=(const TableHost&) = delete;

  // The platform in place for one operation on the board.
  ThreadInstalls Use() { return ThreadInstalls(platform_); }

  ZBadukTable& Table() { return *table_; }
  const ZBadukTable& Table() const { return *table_; }

 private:
  platform::SilentPlatform platform_;
  std::unique_ptr<ZBadukTable> table_;
};

}  // namespace dolmira::library
