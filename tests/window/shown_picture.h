// What a window shows against a picture of the framebuffer's kind.
#pragma once

#include <memory>
#include <string>

#include "platform/framebuffer.h"
#include "tests/support/headless_run.h"
#include "tests/window/window_readback.h"

// How many of the window's pixels differ from `picture` scaled by a whole
// factor to fill it; -1 when the window is no whole multiple of the picture.
long WrongPixels(const WindowPixels& shown, const Framebuffer& picture);

// The screen a headless run of `program` ends on.
std::unique_ptr<Framebuffer> HeadlessScreen(ProgramFunction program, const std::string& name,
                                            const HeadlessOptions& options);

// Waits up to 20 s until the window titled `title` on this display shows
// `picture`; its wrong pixels then.
long WaitToShow(const char* title, const Framebuffer& picture);
