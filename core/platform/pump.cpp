/*
 * Keeps one process-wide hook, empty until SetMessagePump fills it, and runs it from
 * ProcessMessages.
 */
#include "core/platform/pump.h"

namespace dravelin {

namespace {
std::function<void()>& Pump() {
  static std::function<void()> pump;
  return pump;
}
}  // namespace

void ProcessMessages() {
  if (Pump()) Pump()();
}

void SetMessagePump(std::function<void()> pump) { Pump() = std::move(pump); }

}  // namespace dravelin
