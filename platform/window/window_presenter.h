// Showing a picture in the window when frame pacing asks for it: the
// framebuffer is shown only when drawing changed it (only the rows that
// changed sent again), or the window needs it again, or the picture is
// another (the text screen's) that the backend marks stale when it changes.
#pragma once

#include <cstdint>

#include "platform/core/frame_pacing.h"
#include "platform/core/shown_picture.h"
#include "platform/framebuffer.h"
#include "platform/window/scale_picture.h"
#include "platform/window/window_view.h"

struct WindowPresenter {
  ShownPicture shown;
  bool stale = true;  // the window needs the picture again, all of it, changed or not
  std::uint64_t lastShownRefresh = kNoRefresh;
  std::uint64_t lastLookedRefresh = kNoRefresh;
  bool debugTiming = false;  // stamp every frame shown
  bool firstFrameShown = false;
};

// For a window just opened: the next chance shows the picture whole.
void ShowAfresh(WindowPresenter& presenter);

// Shows `picture` in `view` if it is due: `return_by_us` is when the
// caller's wait must end, `last_key_us` when the last key came. Returns the
// policy's answer, whose untilUs says when to come again.
PacingAnswer PresentIfDue(WindowPresenter& presenter, WindowView& view, const Framebuffer& picture,
                          std::uint64_t now_us, std::uint64_t return_by_us, std::uint64_t last_key_us);
