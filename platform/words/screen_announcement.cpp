#include "platform/screen_announcement.h"

#include "platform/screen_words.h"
#include "platform/words/announcement_rule.h"

namespace {

constexpr std::uint64_t kNoCount = ~std::uint64_t{0};

ScreenGist g_said;
ScreenAnnouncement g_last;
std::uint64_t g_looked_at_count = kNoCount;

}  // namespace

bool NoteSettledScreen(std::uint64_t activity_count) {
  if (activity_count == g_looked_at_count) return false;
  g_looked_at_count = activity_count;
  ScreenGist now = GistOf(CurrentScreenWords());
  std::string text = Announcement(g_said, now);
  g_said = std::move(now);
  if (!text.empty()) g_last = {std::move(text), g_last.number + 1};
  return true;
}

const ScreenAnnouncement& LastScreenAnnouncement() {
  return g_last;
}

void SayNextScreenWhole() {
  g_said = {};
  g_looked_at_count = kNoCount;
}

void ForgetScreenAnnouncements() {
  SayNextScreenWhole();
  // The numbers go on from run to run: a backend kept for the next run (one
  // started again in place) presents that run's first announcement too.
  g_last = {{}, g_last.number};
}
