#include "table_host.h"

namespace dolmira::library {

TableHost::TableHost() {
  const ThreadInstalls installs(platform_);
  table_ = std::make_unique<ZBadukTable>();
  // A library board has no sound and no running clock.
  table_->SetSoundEnabled(false);
  table_->SetRecordTime(false);
}

TableHost::~TableHost() {
  const ThreadInstalls installs(platform_);
  table_.reset();
}

}  // namespace dolmira::library
