#include "tests/window/window_readback.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

// The whole window, or the part of it `part` says (width 0: all).
WindowPixels ReadXWindow(Display* display, Window window, WindowPart part = {}) {
  WindowPixels shown;
  XSync(display, False);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return shown;
  if (part.width == 0) part = WindowPart{0, 0, attributes.width, attributes.height};
  XImage* image = XGetImage(display, window, part.x, part.y, static_cast<unsigned>(part.width),
                            static_cast<unsigned>(part.height), AllPlanes, ZPixmap);
  if (image == nullptr) return shown;
  shown.width = part.width;
  shown.height = part.height;
  shown.pixels.resize(static_cast<std::size_t>(shown.width * shown.height));
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      shown.pixels[static_cast<std::size_t>(y * shown.width + x)] =
          ShownRgb{Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                   Channel(pixel, image->blue_mask)};
    }
  XDestroyImage(image);
  return shown;
}

Window FindXWindow(Display* display, const char* title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return found;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

WindowPixels ReadWindowBack(SDL_Window* window, WindowPart part) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return ReadXWindow(info.info.x11.display, info.info.x11.window, part);
}

WindowPixels ReadWindowBack(const char* display_name, const char* title) {
  Display* display = XOpenDisplay(display_name);
  if (display == nullptr) return {};
  const Window window = FindXWindow(display, title);
  WindowPixels shown = window != 0 ? ReadXWindow(display, window) : WindowPixels{};
  XCloseDisplay(display);
  return shown;
}

WindowPixels ReadScreenBack(const char* display_name) {
  Display* display = XOpenDisplay(display_name);
  if (display == nullptr) return {};
  WindowPixels shown = ReadXWindow(display, DefaultRootWindow(display));
  XCloseDisplay(display);
  return shown;
}

unsigned long XWindowTitled(const char* title) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  const Window window = FindXWindow(display, title);
  XCloseDisplay(display);
  return window;
}

unsigned long WaitForWindowTitled(const std::string& title, int most_ms) {
  unsigned long window = 0;
  for (auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(most_ms);
       window == 0 && std::chrono::steady_clock::now() < give_up;
       std::this_thread::sleep_for(std::chrono::milliseconds(50)))
    window = XWindowTitled(title.c_str());
  return window;
}

WindowPixels ReadWindowIcon(SDL_Window* window) {
  WindowPixels icon;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return icon;
  Display* display = info.info.x11.display;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
  if (XGetWindowProperty(display, info.info.x11.window, property, 0, 1 << 16, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) != Success ||
      data == nullptr)
    return icon;
  // Format 32 comes as longs: width, height, then ARGB pixels.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  if (count >= 2 && count >= 2 + values[0] * values[1]) {
    icon.width = static_cast<int>(values[0]);
    icon.height = static_cast<int>(values[1]);
    for (unsigned long i = 0; i < values[0] * values[1]; ++i) {
      const unsigned long argb = values[2 + i];
      icon.pixels.push_back(ShownRgb{static_cast<std::uint8_t>(argb >> 16),
                                     static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)});
    }
  }
  XFree(data);
  return icon;
}

void GiveWholeScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // From a connection of its own, as a window manager would: the window's
  // events then come to SDL as they would from one.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  const int screen = DefaultScreen(display);
  XMoveResizeWindow(display, info.info.x11.window, 0, 0, static_cast<unsigned>(DisplayWidth(display, screen)),
                    static_cast<unsigned>(DisplayHeight(display, screen)));
  XSync(display, False);
  XCloseDisplay(display);
}

SDL_Window* ProgramWindow() {
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}
