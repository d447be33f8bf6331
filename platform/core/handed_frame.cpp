#include "platform/core/handed_frame.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/shown_picture.h"
#include "platform/framebuffer.h"
#include "platform/machine/text_picture.h"
#include "platform/run_keys.h"
#include "platform/screen_announcement.h"
#include "platform/screen_words.h"
#include "platform/text_screen.h"
#include "platform/video_mode.h"

namespace {

struct Handed {
  ShownPicture shown;  // the picture last handed over
  std::unique_ptr<Framebuffer> textPicture = std::make_unique<Framebuffer>();
  bool textDrawn = false;  // the text picture shows the text screen as it is
  bool any = false;        // a picture was handed over since the run began
  bool graphics = false;   // ... the screen, not the text picture
  std::string words;
  std::size_t fixedBytes = 0;  // the end of `words` that is the fixed parts
  std::vector<ScreenControl> controls;
  std::vector<Frame::Control> frameControls;  // views of `controls`
  std::string linkKeys;
  bool linkable = false;
  Frame frame;
};

Handed g_handed;

// The rows of the picture that changed since it was last handed over, which
// it now is; all of them when `whole`.
ScreenRows HandScreen(bool whole) {
  if (whole) return TakeAsShown(g_handed.shown, Screen(), true);
  if (!ScreenChangedSinceShown(g_handed.shown)) return {};
  return TakeAsShown(g_handed.shown, Screen(), false);
}

// The text picture changes whole, and only when the text screen did.
ScreenRows HandTextPicture(bool& whole) {
  const bool redrawn = !g_handed.textDrawn;
  if (redrawn) DrawTextPicture(Text(), *g_handed.textPicture);
  g_handed.textDrawn = true;
  if (!whole && !(redrawn && *g_handed.shown.pixels != *g_handed.textPicture)) return {};
  whole = true;
  return TakeAsShown(g_handed.shown, *g_handed.textPicture, true);
}

}  // namespace

void ForgetHandedFrames() {
  g_handed.any = false;
  g_handed.textDrawn = false;
}

void MarkTextScreenChanged() {
  g_handed.textDrawn = false;
}

const Frame& NextFrame(bool graphics, bool text_shown) {
  Frame& frame = g_handed.frame;
  frame.title = ProgramTitle();
  frame.graphics = graphics;
  const ScreenAnnouncement& said = LastScreenAnnouncement();
  frame.announcement = {said.text, said.number};
  if (!graphics && !text_shown) {
    g_handed.any = false;
    frame.picture = nullptr;
    frame.whole = true;
    frame.changed = {};
    frame.columns = nullptr;
    return frame;
  }
  bool whole = !g_handed.any || graphics != g_handed.graphics;
  const ScreenRows rows = graphics ? HandScreen(whole) : HandTextPicture(whole);
  g_handed.any = true;
  g_handed.graphics = graphics;
  if (rows.first <= rows.last) {
    ScreenWords words = CurrentScreenWords();
    g_handed.words = WordsText(words);
    g_handed.fixedBytes = words.fixed.size();
    g_handed.controls = std::move(words.controls);
    g_handed.frameControls.clear();
    for (const ScreenControl& c : g_handed.controls)
      g_handed.frameControls.push_back({c.name, c.keys, c.selected, c.box});
    g_handed.linkable = RunKeysScript(g_handed.linkKeys);
  }
  frame.picture = graphics ? &Screen() : g_handed.textPicture.get();
  frame.whole = whole;
  frame.changed = rows;
  frame.columns = whole ? nullptr : &g_handed.shown.changedColumns;
  frame.words = g_handed.words;
  frame.fixedWords = frame.words.substr(frame.words.size() - g_handed.fixedBytes);
  frame.controls = g_handed.frameControls;
  frame.linkKeys = g_handed.linkKeys;
  frame.linkable = g_handed.linkable;
  return frame;
}
