// A clipboard manager of the test's own, as a desktop runs one: it owns
// CLIPBOARD_MANAGER, and when a program about to end asks it to keep the
// clipboard (SAVE_TARGETS), takes the words from the clipboard's owner as
// UTF-8, answers, and from then on owns the clipboard itself and hands out
// what it kept, until it is ended. It prints "ready" once it manages.
//   kw_test_clipboard_manager
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

namespace {

struct Atoms {
  Atom manager, clipboard, saveTargets, targets, utf8, kept;
};

// Takes the clipboard's words from its owner into `kept`.
bool TakeClipboard(Display* display, Window own, const Atoms& atoms, std::string& kept) {
  XConvertSelection(display, atoms.clipboard, atoms.utf8, atoms.kept, own, CurrentTime);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != SelectionNotify) continue;
    if (event.xselection.property == None) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool got = XGetWindowProperty(display, own, atoms.kept, 0, 1 << 20, True, AnyPropertyType, &type,
                                        &format, &count, &after, &data) == Success;
    if (got && data != nullptr) kept.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr) XFree(data);
    return got;
  }
}

void Answer(Display* display, const XSelectionRequestEvent& request, Atom property) {
  XEvent answer{};
  answer.xselection.type = SelectionNotify;
  answer.xselection.requestor = request.requestor;
  answer.xselection.selection = request.selection;
  answer.xselection.target = request.target;
  answer.xselection.property = property;
  answer.xselection.time = request.time;
  XSendEvent(display, request.requestor, False, NoEventMask, &answer);
  XFlush(display);
}

// The clipboard it keeps, handed out as the words and their one target.
void HandOut(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms,
             const std::string& kept) {
  const Atom property = request.property != None ? request.property : request.target;
  if (request.target == atoms.targets) {
    const Atom offered[] = {atoms.targets, atoms.utf8};
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered), 2);
  } else if (request.target == atoms.utf8) {
    XChangeProperty(display, request.requestor, property, atoms.utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(kept.data()), static_cast<int>(kept.size()));
  } else {
    Answer(display, request, None);
    return;
  }
  Answer(display, request, property);
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Atoms atoms{
      XInternAtom(display, "CLIPBOARD_MANAGER", False), XInternAtom(display, "CLIPBOARD", False),
      XInternAtom(display, "SAVE_TARGETS", False),      XInternAtom(display, "TARGETS", False),
      XInternAtom(display, "UTF8_STRING", False),       XInternAtom(display, "KW_KEPT", False)};
  const Window own = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, atoms.manager, own, CurrentTime);
  if (XGetSelectionOwner(display, atoms.manager) != own) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  std::string kept;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    if (request.selection == atoms.manager && request.target == atoms.saveTargets) {
      const bool taken = TakeClipboard(display, own, atoms, kept);
      if (taken) XSetSelectionOwner(display, atoms.clipboard, own, CurrentTime);
      Answer(display, request, taken ? atoms.saveTargets : None);
    } else if (request.selection == atoms.clipboard) {
      HandOut(display, request, atoms, kept);
    } else {
      Answer(display, request, None);
    }
  }
}
