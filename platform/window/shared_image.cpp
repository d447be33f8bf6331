#include "platform/window/shared_image.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <new>

struct SharedImage {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  unsigned long putRequest = 0;  // the last put's request number; 0: none out
};

namespace {

bool g_attach_failed = false;

int NoteAttachFailure(Display*, XErrorEvent*) {
  g_attach_failed = true;
  return 0;
}

void FreeImage(SharedImage& shared) {
  if (shared.image == nullptr) return;
  XShmDetach(shared.display, &shared.segment);
  XSync(shared.display, False);
  XDestroyImage(shared.image);
  shmdt(shared.segment.shmaddr);
  shared.image = nullptr;
  shared.putRequest = 0;
}

// A segment of the window's size, attached on both sides; only this user
// may map it.
bool MakeImage(SharedImage& shared, int width, int height) {
  XImage* image =
      XShmCreateImage(shared.display, shared.visual, static_cast<unsigned>(shared.depth), ZPixmap, nullptr,
                      &shared.segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (image == nullptr) return false;
  const bool xrgb = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                    image->green_mask == 0xFF00 && image->blue_mask == 0xFF &&
                    image->byte_order == LSBFirst && image->bytes_per_line % 4 == 0;
  shared.segment.shmid =
      xrgb ? shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600)
           : -1;
  if (shared.segment.shmid < 0) {
    XDestroyImage(image);
    return false;
  }
  shared.segment.shmaddr = static_cast<char*>(shmat(shared.segment.shmid, nullptr, 0));
  shared.segment.readOnly = False;
  const bool mapped = shared.segment.shmaddr != reinterpret_cast<char*>(-1);
  bool attached = false;
  if (mapped) {
    // A server elsewhere cannot attach it: it says so with an error that
    // must not end the run.
    XSync(shared.display, False);
    g_attach_failed = false;
    auto* const previous = XSetErrorHandler(NoteAttachFailure);
    attached = XShmAttach(shared.display, &shared.segment) != 0;
    XSync(shared.display, False);
    XSetErrorHandler(previous);
    attached = attached && !g_attach_failed;
  }
  // Gone once both sides let go of it.
  shmctl(shared.segment.shmid, IPC_RMID, nullptr);
  if (!attached) {
    if (mapped) shmdt(shared.segment.shmaddr);
    XDestroyImage(image);
    return false;
  }
  image->data = shared.segment.shmaddr;
  shared.image = image;
  return true;
}

}  // namespace

SharedImage* OpenSharedImage(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  if (XShmQueryExtension(display) == False) return nullptr;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return nullptr;
  auto* shared = new (std::nothrow) SharedImage;
  if (shared == nullptr) return nullptr;
  shared->display = display;
  shared->window = info.info.x11.window;
  shared->visual = attributes.visual;
  shared->depth = attributes.depth;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // Tried once at the opening size: what fails then would fail later too.
  if (!MakeImage(*shared, width, height)) {
    delete shared;
    return nullptr;
  }
  shared->gc = XCreateGC(display, shared->window, 0, nullptr);
  return shared;
}

void CloseSharedImage(SharedImage* shared) {
  if (shared == nullptr) return;
  FreeImage(*shared);
  if (shared->gc != nullptr) XFreeGC(shared->display, shared->gc);
  delete shared;
}

std::uint32_t* SharedPixels(SharedImage& shared, int width, int height, int& pitch_pixels, bool& fresh) {
  fresh = false;
  if (shared.image == nullptr || shared.image->width != width || shared.image->height != height) {
    FreeImage(shared);
    fresh = true;
    if (!MakeImage(shared, width, height)) return nullptr;
  }
  // The server answers a put with an event; any answer read since says it
  // is done. Only when none has come is it waited for.
  if (shared.putRequest != 0 && LastKnownRequestProcessed(shared.display) < shared.putRequest) {
    XEventsQueued(shared.display, QueuedAfterReading);
    if (LastKnownRequestProcessed(shared.display) < shared.putRequest) XSync(shared.display, False);
  }
  shared.putRequest = 0;
  pitch_pixels = shared.image->bytes_per_line / 4;
  return reinterpret_cast<std::uint32_t*>(shared.image->data);
}

void PutSharedStrips(SharedImage& shared, const OutputStrips& strips) {
  if (shared.image == nullptr || strips.count == 0) return;
  for (int i = 0; i < strips.count; ++i) {
    const PictureRect& strip = strips.strips[static_cast<std::size_t>(i)];
    const bool last = i == strips.count - 1;
    if (last) shared.putRequest = NextRequest(shared.display);
    XShmPutImage(shared.display, shared.window, shared.gc, shared.image, strip.x, strip.y, strip.x, strip.y,
                 static_cast<unsigned>(strip.width), static_cast<unsigned>(strip.height),
                 last ? True : False);
  }
  XFlush(shared.display);
}
