#pragma once

#include "headless/headless_platform.h"

namespace dolmira::test {

// The headless platform with recording on from the start, for tests that read the sounds,
// message boxes and cursors of what they drive.
class RecordingPlatform : public headless::HeadlessPlatform {
 public:
  RecordingPlatform() { SetRecording(true); }
};

}  // namespace dolmira::test
