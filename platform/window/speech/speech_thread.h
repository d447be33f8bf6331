// The speech thread: it alone asks the desktop and talks to speech-dispatcher,
// so that a bus or a server slow to answer, or never answering, costs the
// window nothing. It sleeps while nothing is asked of it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

enum class DesktopAnswer { NotAsked, On, Off };

// Between the window and the thread, all under `lock` but `answered`.
struct SpeechMailbox {
  std::mutex lock;
  std::condition_variable asked;  // the window asked something more
  std::condition_variable ended;  // the thread ended
  std::string program;            // the client's name, for speech-dispatcher
  // Asked by the window; each ask counts in `requests`.
  bool askDesktop = false;  // first ask whether the desktop's screen reader runs
  std::string text;         // to say next, interrupting what is said
  bool textDue = false;
  bool stopDue = false;  // stop what is said
  bool endDue = false;   // stop, close and end
  std::uint64_t requests = 0;
  // Answered by the thread.
  DesktopAnswer desktop = DesktopAnswer::NotAsked;
  std::string failure;  // why nothing can be said; the thread has ended
  bool threadEnded = false;
  std::atomic<std::uint64_t> answered{0};  // the requests done, read without the lock
};

// Starts the thread on `mailbox`. Signals stay the window's: the thread blocks
// them all (a server gone away makes its writes fail, not end the run).
std::thread StartSpeechThread(std::shared_ptr<SpeechMailbox> mailbox);
