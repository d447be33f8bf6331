#include "platform/window/wake_up.h"

#include <algorithm>

std::uint64_t WakeUpUs(const PendingWork& pending) {
  const std::uint64_t picture_us = pending.pictureToShow ? pending.showAtUs : kNoDeadline;
  return std::min({picture_us, pending.speakerDueUs, pending.titleDueUs, pending.speechDueUs});
}
