#include "tests/window/x11_typist.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>

namespace {

// A key event for `window`, to be given its type, key and state.
XKeyEvent KeyEventFor(Display* display, ::Window window) {
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.subwindow = None;
  key.time = CurrentTime;
  key.same_screen = True;
  return key;
}

void SendKey(XKeyEvent& key, int type, KeySym symbol, unsigned state) {
  key.type = type;
  key.keycode = XKeysymToKeycode(key.display, symbol);
  key.state = state;
  XSendEvent(key.display, key.window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
             reinterpret_cast<XEvent*>(&key));
}

void Type(::Window window, KeySym symbol, int after_ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  XKeyEvent key = KeyEventFor(display, window);
  SendKey(key, KeyPress, symbol, 0);
  // Let go, as a user does: the next press of the key is no repeat of this one.
  SendKey(key, KeyRelease, symbol, 0);
  XFlush(display);
  XCloseDisplay(display);
}

// Ctrl held down around the key, as the keyboard reports it.
void TypeHoldingControl(::Window window, KeySym symbol) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  XKeyEvent key = KeyEventFor(display, window);
  SendKey(key, KeyPress, XK_Control_L, 0);
  SendKey(key, KeyPress, symbol, ControlMask);
  SendKey(key, KeyRelease, symbol, ControlMask);
  SendKey(key, KeyRelease, XK_Control_L, ControlMask);
  XFlush(display);
  XCloseDisplay(display);
}

void SendButton(Display* display, ::Window window, int type, unsigned number, WindowPoint at) {
  XButtonEvent button{};
  button.type = type;
  button.display = display;
  button.window = window;
  button.root = DefaultRootWindow(display);
  button.subwindow = None;
  button.time = CurrentTime;
  button.x = at.x;
  button.y = at.y;
  button.button = number;
  button.state = type == ButtonRelease && number <= 5 ? Button1Mask << (number - 1) : 0;
  button.same_screen = True;
  XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
             reinterpret_cast<XEvent*>(&button));
}

}  // namespace

void TypeInto(unsigned long x_window, const char* key_name) {
  Type(x_window, XStringToKeysym(key_name), 0);
}

void TypeWithControlInto(unsigned long x_window, const char* key_name) {
  TypeHoldingControl(x_window, XStringToKeysym(key_name));
}

std::thread TypeLater(SDL_Window* window, const char* key_name, int after_ms) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ::Window x_window = 0;
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    x_window = info.info.x11.window;
  return std::thread(Type, x_window, XStringToKeysym(key_name), after_ms);
}

void StrokeInto(unsigned long x_window, unsigned button, WindowPoint from, WindowPoint to, int held_ms) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  // The pointer is moved there first, so that the window has it when the
  // button goes down, as it has a user's.
  XWarpPointer(display, None, x_window, 0, 0, 0, 0, from.x, from.y);
  XSync(display, False);
  SendButton(display, x_window, ButtonPress, button, from);
  XFlush(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(held_ms));
  XWarpPointer(display, None, x_window, 0, 0, 0, 0, to.x, to.y);
  SendButton(display, x_window, ButtonRelease, button, to);
  XFlush(display);
  XCloseDisplay(display);
}

void MovePointerOver(unsigned long x_window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  XWarpPointer(display, None, x_window, 0, 0, 0, 0, 1, 1);
  XWarpPointer(display, None, x_window, 0, 0, 0, 0, 2, 2);
  XFlush(display);
  XCloseDisplay(display);
}
