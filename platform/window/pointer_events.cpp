#include "platform/window/pointer_events.h"

#include <initializer_list>

#include "platform/backend.h"

namespace {

PicturePoint PictureAt(SDL_Window* window, bool whole_scales_only, int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return PicturePixelAt(FitPicture(width, height, whole_scales_only), x, y);
}

void TakeButton(const SDL_MouseButtonEvent& button, SDL_Window* window, bool whole_scales_only) {
  const bool pressed = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_LEFT) {
    const PicturePoint at = PictureAt(window, whole_scales_only, button.x, button.y);
    const InputEvent::Kind kind = pressed ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
    PostEvent({.kind = kind, .x = at.x, .y = at.y, .ms = button.timestamp});
  } else if (pressed && (button.button == SDL_BUTTON_RIGHT || button.button == SDL_BUTTON_X1)) {
    PostEvent({.kind = InputEvent::Kind::Back});
  }
}

}  // namespace

void DropPointerMotion() {
  for (const Uint32 type :
       {SDL_MOUSEMOTION, SDL_FINGERMOTION, SDL_FINGERDOWN, SDL_FINGERUP, SDL_MULTIGESTURE})
    SDL_EventState(type, SDL_DISABLE);
}

void TakePointerEvent(const SDL_Event& event, SDL_Window* window, bool whole_scales_only) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TakeButton(event.button, window, whole_scales_only);
      break;
    case SDL_MOUSEWHEEL:
      PostEvent(
          {.kind = InputEvent::Kind::Wheel,
           .notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        PostEvent({.kind = InputEvent::Kind::PointerCancel});
      break;
    default:
      break;
  }
}
