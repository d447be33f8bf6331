#include "tests/window/ssip_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "tests/support/headless_run.h"

struct SsipServerState {
  bool answering = true;
  std::string folder;
  int listening = -1;
  int stopPipe[2] = {-1, -1};
  std::thread serving;
  std::mutex lock;
  std::condition_variable heardMore;
  std::vector<SsipHeard> heard;
};

namespace {

struct Client {
  int socket = -1;
  std::string buffer;
  bool inText = false;  // between SPEAK and its closing dot
  std::string text;
};

bool StartsWithWord(const std::string& line, const char* word) {
  const std::size_t length = std::strlen(word);
  if (line.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (std::toupper(static_cast<unsigned char>(line[i])) != word[i]) return false;
  return line.size() == length || line[length] == ' ';
}

std::string AnswerTo(const std::string& command) {
  if (StartsWithWord(command, "SPEAK")) return "230 OK RECEIVING DATA\r\n";
  if (StartsWithWord(command, "CANCEL")) return "213 OK CANCELED\r\n";
  if (StartsWithWord(command, "STOP")) return "210 OK STOPPED\r\n";
  if (StartsWithWord(command, "QUIT")) return "231 HAPPY HACKING\r\n";
  if (StartsWithWord(command, "SET")) return "203 OK SET\r\n";
  return "500 ERR INVALID COMMAND\r\n";
}

void Keep(SsipServerState& state, SsipHeard heard) {
  {
    const std::lock_guard lock(state.lock);
    state.heard.push_back(std::move(heard));
  }
  state.heardMore.notify_all();
}

void Answer(const Client& client, const std::string& answer) {
  (void)!write(client.socket, answer.data(), answer.size());
}

// Takes the client's complete lines; false once it closed.
bool ReadFrom(SsipServerState& state, Client& client, int& message_id) {
  char bytes[4096];
  const ssize_t got = read(client.socket, bytes, sizeof bytes);
  if (got <= 0) return false;
  client.buffer.append(bytes, static_cast<std::size_t>(got));
  for (std::size_t end; (end = client.buffer.find("\r\n")) != std::string::npos;) {
    std::string line = client.buffer.substr(0, end);
    client.buffer.erase(0, end + 2);
    if (client.inText) {
      if (line == ".") {
        client.inText = false;
        Keep(state, {"SPEAK", std::move(client.text)});
        client.text.clear();
        if (state.answering)
          Answer(client, "225-" + std::to_string(++message_id) + "\r\n225 OK MESSAGE QUEUED\r\n");
        continue;
      }
      if (line.starts_with("..")) line.erase(0, 1);
      if (!client.text.empty()) client.text += "\r\n";
      client.text += line;
      continue;
    }
    if (StartsWithWord(line, "SPEAK")) {
      client.inText = true;
    } else {
      Keep(state, {line, ""});
    }
    if (state.answering) Answer(client, AnswerTo(line));
  }
  return true;
}

void Serve(SsipServerState& state) {
  std::vector<Client> clients;
  int message_id = 0;
  for (;;) {
    std::vector<pollfd> watched = {{state.stopPipe[0], POLLIN, 0}, {state.listening, POLLIN, 0}};
    for (const Client& client : clients) watched.push_back({client.socket, POLLIN, 0});
    if (poll(watched.data(), watched.size(), -1) < 0) continue;
    if (watched[0].revents != 0) {
      char order = 0;
      if (read(state.stopPipe[0], &order, 1) != 1 || order != 'd') break;
      for (const Client& client : clients) close(client.socket);
      clients.clear();
      continue;
    }
    for (std::size_t i = 2; i < watched.size(); ++i) {
      Client& client = clients[i - 2];
      if (watched[i].revents == 0 || ReadFrom(state, client, message_id)) continue;
      close(client.socket);
      client.socket = -1;
    }
    std::erase_if(clients, [](const Client& client) { return client.socket < 0; });
    if (watched[1].revents != 0) {
      const int socket = accept(state.listening, nullptr, nullptr);
      if (socket >= 0) clients.push_back({socket, "", false, ""});
    }
  }
  for (const Client& client : clients) close(client.socket);
}

}  // namespace

SsipServer StartSsipServer(bool answering) {
  SsipServer server;
  server.state = std::make_shared<SsipServerState>();
  SsipServerState& state = *server.state;
  state.answering = answering;
  state.folder = MakeTempFolder("kw-ssip");
  const std::string path = state.folder + "/speechd.sock";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  state.listening = socket(AF_UNIX, SOCK_STREAM, 0);
  if (bind(state.listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(state.listening, 8) != 0 || pipe(state.stopPipe) != 0)
    return server;
  server.address = "unix_socket:" + path;
  state.serving = std::thread(Serve, std::ref(state));
  return server;
}

void StopSsipServer(SsipServer& server) {
  if (server.state == nullptr) return;
  SsipServerState& state = *server.state;
  if (state.serving.joinable()) {
    (void)!write(state.stopPipe[1], "x", 1);
    state.serving.join();
  }
  for (int fd : {state.listening, state.stopPipe[0], state.stopPipe[1]})
    if (fd >= 0) close(fd);
  std::filesystem::remove_all(state.folder);
  server.state.reset();
}

void DropSsipClients(const SsipServer& server) {
  (void)!write(server.state->stopPipe[1], "d", 1);
}

std::vector<SsipHeard> Heard(const SsipServer& server) {
  const std::lock_guard lock(server.state->lock);
  return server.state->heard;
}

std::vector<SsipHeard> WaitUntilHeard(const SsipServer& server, const HeardTest& done,
                                      std::chrono::milliseconds most) {
  std::unique_lock lock(server.state->lock);
  server.state->heardMore.wait_for(lock, most, [&] { return done(server.state->heard); });
  return server.state->heard;
}

int SpeakSaying(const std::vector<SsipHeard>& heard, const std::string& part, int from) {
  for (int i = std::max(from, 0); i < static_cast<int>(heard.size()); ++i)
    if (heard[static_cast<std::size_t>(i)].command == "SPEAK" &&
        heard[static_cast<std::size_t>(i)].text.find(part) != std::string::npos)
      return i;
  return -1;
}

int CommandStarting(const std::vector<SsipHeard>& heard, const std::string& start, int from) {
  const auto starts = [&](const std::string& command) {
    return command.size() >= start.size() &&
           std::equal(start.begin(), start.end(), command.begin(), [](char a, char b) {
             return std::toupper(static_cast<unsigned char>(a)) ==
                    std::toupper(static_cast<unsigned char>(b));
           });
  };
  for (int i = std::max(from, 0); i < static_cast<int>(heard.size()); ++i)
    if (starts(heard[static_cast<std::size_t>(i)].command)) return i;
  return -1;
}
