#include "platform/window/speech/speech.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/backend.h"
#include "platform/window/speech/speech_thread.h"

namespace {

// While the thread has answers to give, the window looks this often.
constexpr std::uint64_t kLookIntervalUs = 100'000;
// A server that has not answered for this long is taken to be hung; starting
// one takes a second or so.
constexpr std::uint64_t kAnswerTimeUs = 5'000'000;
// How long the end of a run waits for the thread to stop what is said.
constexpr auto kEndWait = std::chrono::milliseconds(500);

enum class SpeechState {
  Off,     // KWADRYNA_SPEECH=0, or no screen reader runs
  Asking,  // the desktop is being asked
  On,
  Failed,  // nothing can be said: the user has been told
};

struct Speech {
  bool begun = false;
  SpeechState state = SpeechState::Off;
  bool allowed = false;  // the reading key may begin speech
  RunClock clock;
  std::string program;
  std::shared_ptr<SpeechMailbox> mailbox;  // null: no thread
  std::thread thread;
  std::uint64_t requests = 0;
  std::uint64_t answered = 0;                  // the answers the window has taken
  std::uint64_t waitingSinceUs = kNoDeadline;  // since when an answer is due
  bool saying = false;                         // something was said since the last stop
  std::string held;                            // to say if the desktop answers yes
  bool holding = false;
  bool begunNews = false;  // speech began: the window is to say so
};

Speech g_speech;

// Asks the thread something, starting it when there is none.
template <typename Ask>
void Post(Ask ask) {
  if (g_speech.mailbox == nullptr) {
    g_speech.mailbox = std::make_shared<SpeechMailbox>();
    g_speech.mailbox->program = g_speech.program;
    g_speech.requests = 0;
    g_speech.answered = 0;
    ask(*g_speech.mailbox);
    g_speech.mailbox->requests = ++g_speech.requests;
    g_speech.thread = StartSpeechThread(g_speech.mailbox);
  } else {
    {
      const std::lock_guard lock(g_speech.mailbox->lock);
      ask(*g_speech.mailbox);
      g_speech.mailbox->requests = ++g_speech.requests;
    }
    g_speech.mailbox->asked.notify_one();
  }
  if (g_speech.waitingSinceUs == kNoDeadline) g_speech.waitingSinceUs = NowUs(g_speech.clock);
}

void PostText(std::string_view utf8) {
  g_speech.saying = true;
  Post([utf8](SpeechMailbox& mailbox) {
    mailbox.text.assign(utf8);
    mailbox.textDue = true;
  });
}

// Lets the thread go: asked to end, waited for a little (it stops what is
// said), and left to end by itself if it is stuck with a server that does not
// answer.
void EndThread(std::chrono::milliseconds wait) {
  if (g_speech.mailbox == nullptr) return;
  SpeechMailbox& mailbox = *g_speech.mailbox;
  {
    std::unique_lock lock(mailbox.lock);
    mailbox.stopDue = true;
    mailbox.endDue = true;
    mailbox.requests = ++g_speech.requests;
    mailbox.asked.notify_one();
    mailbox.ended.wait_for(lock, wait, [&] { return mailbox.threadEnded; });
  }
  if (mailbox.threadEnded) {
    g_speech.thread.join();
  } else {
    g_speech.thread.detach();
  }
  g_speech.mailbox.reset();
  g_speech.waitingSinceUs = kNoDeadline;
  g_speech.saying = false;
}

// Said once; the run goes on silent.
void Fail(const std::string& reason, std::chrono::milliseconds wait) {
  TellUser(TranslatedForUser("no speech: ") + reason);
  g_speech.state = SpeechState::Failed;
  g_speech.holding = false;
  EndThread(wait);
}

void TakeDesktopAnswer(DesktopAnswer desktop) {
  if (g_speech.state != SpeechState::Asking || desktop == DesktopAnswer::NotAsked) return;
  if (desktop == DesktopAnswer::Off) {
    g_speech.state = SpeechState::Off;
    g_speech.holding = false;
    EndThread(kEndWait);  // it has nothing to stop: it ends at once
    return;
  }
  g_speech.state = SpeechState::On;
  g_speech.begunNews = true;
  if (g_speech.holding) PostText(std::exchange(g_speech.held, {}));
  g_speech.holding = false;
}

void TakeAnswers() {
  SpeechMailbox& mailbox = *g_speech.mailbox;
  const std::uint64_t answered = mailbox.answered.load();
  if (answered == g_speech.answered) {
    if (NowUs(g_speech.clock) >= g_speech.waitingSinceUs + kAnswerTimeUs)
      Fail(TranslatedForUser("speech-dispatcher does not answer"), std::chrono::milliseconds(0));
    return;
  }
  g_speech.answered = answered;
  g_speech.waitingSinceUs = answered == g_speech.requests ? kNoDeadline : NowUs(g_speech.clock);
  DesktopAnswer desktop = DesktopAnswer::NotAsked;
  std::string failure;
  {
    const std::lock_guard lock(mailbox.lock);
    desktop = mailbox.desktop;
    failure = mailbox.failure;
  }
  if (!failure.empty()) {
    Fail(failure, kEndWait);  // the thread has ended
    return;
  }
  TakeDesktopAnswer(desktop);
}

}  // namespace

void BeginSpeech(BackendSettings::Speech setting, const char* program, const RunClock& clock) {
  if (g_speech.begun) return;
  g_speech.begun = true;
  g_speech.clock = clock;
  g_speech.program = program;
  g_speech.allowed = setting != BackendSettings::Speech::Off;
  if (setting == BackendSettings::Speech::On) {
    g_speech.state = SpeechState::On;
    g_speech.begunNews = true;
  } else if (setting == BackendSettings::Speech::Desktop) {
    g_speech.state = SpeechState::Asking;
    Post([](SpeechMailbox& mailbox) { mailbox.askDesktop = true; });
  }
}

void Say(std::string_view utf8) {
  if (g_speech.state == SpeechState::On) {
    PostText(utf8);
  } else if (g_speech.state == SpeechState::Asking) {
    g_speech.held.assign(utf8);
    g_speech.holding = true;
  }
}

void SayOnRequest(std::string_view utf8) {
  if (!g_speech.allowed || g_speech.state == SpeechState::Failed) return;
  if (g_speech.state != SpeechState::On) {
    g_speech.state = SpeechState::On;
    g_speech.begunNews = true;
    g_speech.holding = false;
  }
  PostText(utf8);
}

void StopSpeech() {
  g_speech.holding = false;
  if (g_speech.state != SpeechState::On || !g_speech.saying) return;
  g_speech.saying = false;
  Post([](SpeechMailbox& mailbox) {
    mailbox.text.clear();
    mailbox.textDue = false;
    mailbox.stopDue = true;
  });
}

bool ServeSpeech() {
  if (g_speech.mailbox != nullptr && g_speech.waitingSinceUs != kNoDeadline) TakeAnswers();
  return std::exchange(g_speech.begunNews, false);
}

std::uint64_t SpeechDueUs() {
  if (g_speech.begunNews) return 0;
  if (g_speech.waitingSinceUs == kNoDeadline) return kNoDeadline;
  return std::min(NowUs(g_speech.clock) + kLookIntervalUs, g_speech.waitingSinceUs + kAnswerTimeUs);
}

void EndSpeech() {
  EndThread(kEndWait);
  g_speech = Speech{};
}
