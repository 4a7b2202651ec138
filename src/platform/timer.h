#pragma once

#include <functional>

namespace dolmira::platform {

// A repeating timer whose ticks arrive on the user-interface thread, between other events.
class Timer {
 public:
  virtual ~Timer() = default;

  // Milliseconds between ticks.
  virtual void SetInterval(int milliseconds) = 0;
  virtual int Interval() const = 0;

  // A timer ticks only while it is enabled and has a handler.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;

  virtual void SetOnTimer(std::function<void()> handler) = 0;
};

}  // namespace dolmira::platform
