// A notice in the window's title for a few seconds, never over the
// magazine's pixels: where F12 saved the screen.
#pragma once

#include <SDL2/SDL_video.h>

#include <cstdint>
#include <string>

#include "platform/window/frame_pacing.h"

inline constexpr std::uint64_t kTitleNoticeUs = 4'000'000;

struct TitleNotice {
  std::string title;                  // the window's own, to come back
  std::uint64_t endUs = kNoDeadline;  // while a notice shows
};

// The window's title followed by `text`, until kTitleNoticeUs from now; a
// notice already showing gives way.
void ShowTitleNotice(TitleNotice& notice, SDL_Window* window, const std::string& text, std::uint64_t now_us);
// The window's own title again once the notice's time is over (a closed
// window's notice is forgotten).
void EndTitleNoticeWhenDue(TitleNotice& notice, SDL_Window* window, std::uint64_t now_us);
// The window's own title becomes `title`; a notice showing gives way.
void RetitleWindow(TitleNotice& notice, SDL_Window* window, const char* title);
