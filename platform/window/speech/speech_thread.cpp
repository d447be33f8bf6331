#include "platform/window/speech/speech_thread.h"

#include <signal.h>

#include <utility>

#include "platform/backend.h"
#include "platform/window/speech/screen_reader.h"
#include "platform/window/speech/speech_connection.h"

namespace {

// What the window asked since the thread last looked.
struct Asked {
  std::uint64_t requests = 0;
  bool speak = false;
  std::string text;
  bool stop = false;
  bool end = false;
};

Asked TakeAsked(SpeechMailbox& mailbox) {
  Asked asked{mailbox.requests, mailbox.textDue, std::move(mailbox.text), mailbox.stopDue, mailbox.endDue};
  mailbox.text.clear();
  mailbox.textDue = false;
  mailbox.stopDue = false;
  return asked;
}

bool SayOrStop(SpeechConnection& connection, const std::string& program, const Asked& asked,
               std::string& failure) {
  if (connection.server == nullptr && !OpenSpeechConnection(connection, program.c_str(), failure))
    return false;
  if (SayInterrupting(connection, asked.speak ? asked.text : "")) return true;
  // A server that went away (restarted, or ended) has stopped saying
  // anything; it is started again for a text, once.
  CloseSpeechConnection(connection);
  if (!asked.speak) return true;
  if (OpenSpeechConnection(connection, program.c_str(), failure) && SayInterrupting(connection, asked.text))
    return true;
  if (failure.empty()) failure = TranslatedForUser("speech-dispatcher closed the connection");
  return false;
}

// Does what was asked; false, with the reason, when nothing more can be said.
bool Serve(SpeechConnection& connection, const std::string& program, const Asked& asked,
           std::string& failure) {
  // A stop with nothing said yet has nothing to stop.
  if (!asked.speak && (!asked.stop || connection.server == nullptr)) return true;
  return SayOrStop(connection, program, asked, failure);
}

void RunSpeechThread(const std::shared_ptr<SpeechMailbox>& mailbox) {
  std::unique_lock lock(mailbox->lock);
  const std::string program = mailbox->program;
  if (mailbox->askDesktop) {
    lock.unlock();
    const bool on = ScreenReaderOn();
    lock.lock();
    mailbox->desktop = on ? DesktopAnswer::On : DesktopAnswer::Off;
  }
  SpeechConnection connection;
  for (;;) {
    const Asked asked = TakeAsked(*mailbox);
    lock.unlock();
    std::string failure;
    const bool served = Serve(connection, program, asked, failure);
    if (!served || asked.end) CloseSpeechConnection(connection);
    lock.lock();
    if (!served) mailbox->failure = failure;
    if (!served || asked.end) break;
    mailbox->answered.store(asked.requests);
    mailbox->asked.wait(lock, [&] { return mailbox->requests != asked.requests; });
  }
  mailbox->threadEnded = true;
  mailbox->answered.store(mailbox->requests);
  mailbox->ended.notify_all();
}

// Every signal blocked while it lives.
struct SignalsBlocked {
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
  }
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;
  sigset_t before{};
};

}  // namespace

std::thread StartSpeechThread(std::shared_ptr<SpeechMailbox> mailbox) {
  // The new thread's mask is the one it was started under.
  const SignalsBlocked blocked;
  return std::thread(RunSpeechThread, std::move(mailbox));
}
