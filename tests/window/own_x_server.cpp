#include "tests/window/own_x_server.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace {

Window FindWindow(Display* display, Window under, const char* title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::string(name) == title) found = children[i];
      XFree(name);
    }
    if (found == 0) found = FindWindow(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

namespace {

// One try: Xvfb picks a free display and writes its number, then a newline.
OwnXServer TryToStartXServer() {
  int ready[2];
  OwnXServer server;
  if (pipe(ready) != 0) return server;
  server.pid = fork();
  if (server.pid == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  char got = 0;
  while (number.size() < 8) {
    const ssize_t n = read(ready[0], &got, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1 || got == '\n') break;
    number += got;
  }
  close(ready[0]);
  if (got == '\n' && !number.empty()) server.display = ":" + number;
  return server;
}

}  // namespace

// Servers started beside each other by tests running at once may race for
// a display number, and the loser gives up: it is tried again.
OwnXServer StartOwnXServer() {
  for (int attempt = 0; attempt < 5; ++attempt) {
    OwnXServer server = TryToStartXServer();
    if (!server.display.empty()) return server;
    StopOwnXServer(server);
    std::this_thread::sleep_for(std::chrono::milliseconds(100 * (attempt + 1)));
  }
  return {};
}

void StopOwnXServer(OwnXServer& server) {
  if (server.pid <= 0) return;
  kill(server.pid, SIGKILL);
  waitpid(server.pid, nullptr, 0);
  server.pid = -1;
}

pid_t StartWindowManager(const std::string& display_name) {
  const pid_t manager = fork();
  if (manager == 0) {
    setenv("DISPLAY", display_name.c_str(), 1);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  Display* display = manager > 0 ? XOpenDisplay(display_name.c_str()) : nullptr;
  if (display == nullptr) {
    StopWindowManager(manager);
    return -1;
  }
  // A manager says it is there by a window it names on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  bool managing = false;
  bool ended = false;
  for (int waited = 0; waited < 10000 && !managing && !ended; waited += 50) {
    ended = waitpid(manager, nullptr, WNOHANG) != 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    managing = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                  &type, &format, &count, &after, &value) == Success &&
               count == 1;
    if (value != nullptr) XFree(value);
  }
  XCloseDisplay(display);
  if (managing) return manager;
  if (!ended) StopWindowManager(manager);
  return -1;
}

void StopWindowManager(pid_t manager) {
  if (manager <= 0) return;
  kill(manager, SIGKILL);
  waitpid(manager, nullptr, 0);
}

unsigned long WaitForWindowNamed(const std::string& display_name, const char* title) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return 0;
  Window window = 0;
  for (int waited = 0; waited < 10000 && window == 0; waited += 50) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    window = FindWindow(display, DefaultRootWindow(display), title);
  }
  XCloseDisplay(display);
  return window;
}

void AskWindowToClose(const std::string& display_name, unsigned long window) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

void DestroyWindow(const std::string& display_name, unsigned long window) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return;
  XDestroyWindow(display, window);
  XCloseDisplay(display);
}
