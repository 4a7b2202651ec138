#pragma once

#include <memory>
#include <string_view>

#include "platform/timer.h"

namespace dolmira::platform {

// The services of the machine the core runs on. A program (test, tool, web module) installs one
// backend before it creates any board; the core reaches it only through this interface.
class Platform {
 public:
  virtual ~Platform() = default;

  // A new timer, disabled, with an interval of 1000 milliseconds and no handler.
  virtual std::unique_ptr<Timer> CreateTimer() = 0;

  // Starts playing the named built-in sound and returns at once; a sound that cannot be played
  // is ignored.
  virtual void PlaySoundAsync(std::string_view resourceName) = 0;
};

// The installed backend. Without one, a silent backend whose timers never tick is used.
Platform& CurrentPlatform();

// Installs `platform` (not owned; it must outlive every object that uses it); nullptr restores
// the silent backend.
void InstallPlatform(Platform* platform);

}  // namespace dolmira::platform
