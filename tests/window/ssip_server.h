// A speech server of a test's own, without a voice: SSIP on a Unix socket in
// a folder of its own (SPEECHD_ADDRESS names it), answering as
// speech-dispatcher does, or never, and keeping what its clients asked.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SsipHeard {
  std::string command;  // the line as sent: "SET self LANGUAGE pl", "CANCEL SELF", "SPEAK"
  std::string text;     // what a SPEAK said
};

struct SsipServerState;

struct SsipServer {
  std::string address;  // for SPEECHD_ADDRESS
  std::shared_ptr<SsipServerState> state;
};

// `answering` false: connections are taken and read, never answered, as by a
// server that hangs.
SsipServer StartSsipServer(bool answering = true);
void StopSsipServer(SsipServer& server);
// Closes every client's connection, as a server does that is restarted.
void DropSsipClients(const SsipServer& server);

// What every client asked so far, in order.
std::vector<SsipHeard> Heard(const SsipServer& server);

using HeardTest = std::function<bool(const std::vector<SsipHeard>&)>;
// Waits up to `most` for `done` to hold of what was heard; what was heard.
std::vector<SsipHeard> WaitUntilHeard(const SsipServer& server, const HeardTest& done,
                                      std::chrono::milliseconds most = std::chrono::seconds(20));

// Where in `heard` the first SPEAK at or after `from` that says something
// containing `part` is; -1 when none.
int SpeakSaying(const std::vector<SsipHeard>& heard, const std::string& part, int from = 0);
// Where the first command beginning `start` (case ignored) at or after `from` is; -1 when none.
int CommandStarting(const std::vector<SsipHeard>& heard, const std::string& start, int from = 0);
