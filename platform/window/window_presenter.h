// Showing the frame's picture in the window when frame pacing asks for it:
// only when it changed since it was last shown (only the rows and columns
// that changed sent again), or when the window needs it whole again (opened,
// exposed, resized, another picture).
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/window/frame_pacing.h"
#include "platform/window/window_view.h"

struct WindowPresenter {
  const Framebuffer* picture = nullptr;  // the last frame's
  PictureChanges changes;                // since the picture was last shown
  std::uint64_t lastShownRefresh = kNoRefresh;
  bool debugTiming = false;  // stamp every frame shown
  bool firstFrameShown = false;
};

// For a window just opened: the next chance shows the picture whole.
void ShowAfresh(WindowPresenter& presenter);

// A frame handed over: its picture is the one to show, with its changes
// added to those not shown yet.
void TakeFrame(WindowPresenter& presenter, const Frame& frame);

// Whether the window is owed the picture.
bool PictureToShow(const WindowPresenter& presenter);

// Shows the picture in `view` if it is due: `return_by_us` is when the
// caller's wait must end. Returns the policy's answer, whose untilUs says
// when to come again.
PacingAnswer PresentIfDue(WindowPresenter& presenter, WindowView& view, std::uint64_t now_us,
                          std::uint64_t return_by_us);
