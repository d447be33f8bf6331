#include "tests/window/own_x_server.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

OwnXServer StartOwnXServer() {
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
  char number[16] = {};
  const ssize_t got = read(ready[0], number, sizeof number - 1);
  close(ready[0]);
  // Appended in steps: GCC's Release build warns of an overlap otherwise.
  if (got > 1) server.display.append(":").append(number, static_cast<std::size_t>(got - 1));
  return server;
}

void StopOwnXServer(OwnXServer& server) {
  if (server.pid <= 0) return;
  kill(server.pid, SIGKILL);
  waitpid(server.pid, nullptr, 0);
  server.pid = -1;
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
