#include "platform/backend.h"

void KeepAnnouncement(KeptAnnouncement& kept, const Frame& frame) {
  if (frame.announcement.number == kept.number) return;
  kept.number = frame.announcement.number;
  kept.text = frame.announcement.text;
}

bool TakeNewAnnouncement(KeptAnnouncement& kept) {
  if (kept.presented == kept.number) return false;
  kept.presented = kept.number;
  return true;
}
