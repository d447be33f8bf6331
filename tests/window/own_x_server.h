// An X server of a test's own (Xvfb on a display it picks), for tests that
// kill it or act on a run's window as another client would.
#pragma once

#include <sys/types.h>

#include <string>

struct OwnXServer {
  pid_t pid = -1;
  std::string display;  // empty when it did not start
};

OwnXServer StartOwnXServer();
void StopOwnXServer(OwnXServer& server);

// A reparenting window manager (openbox) on the server, as on a desktop:
// started, and waited for until it manages windows; -1 when it did not come.
pid_t StartWindowManager(const std::string& display);
void StopWindowManager(pid_t manager);

// The X window of the display whose name is `title`, waited for up to 10 s;
// 0 when none came.
unsigned long WaitForWindowNamed(const std::string& display, const char* title);

// Asks the window to close, as a window manager's close button does.
void AskWindowToClose(const std::string& display, unsigned long window);

// Destroys the window, as another client may.
void DestroyWindow(const std::string& display, unsigned long window);
