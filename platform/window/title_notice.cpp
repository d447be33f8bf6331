#include "platform/window/title_notice.h"

void ShowTitleNotice(TitleNotice& notice, SDL_Window* window, const std::string& text, std::uint64_t now_us) {
  if (window == nullptr) return;
  if (notice.endUs == kNoDeadline) notice.title = SDL_GetWindowTitle(window);
  SDL_SetWindowTitle(window, (notice.title + " - " + text).c_str());
  notice.endUs = now_us + kTitleNoticeUs;
}

void EndTitleNoticeWhenDue(TitleNotice& notice, SDL_Window* window, std::uint64_t now_us) {
  if (notice.endUs == kNoDeadline || (window != nullptr && now_us < notice.endUs)) return;
  if (window != nullptr) SDL_SetWindowTitle(window, notice.title.c_str());
  notice.endUs = kNoDeadline;
}

void RetitleWindow(TitleNotice& notice, SDL_Window* window, const char* title) {
  notice.endUs = kNoDeadline;
  if (window != nullptr) SDL_SetWindowTitle(window, title);
}
