#include "platform/window/speech/speech_connection.h"

#include <cstdlib>

#include "platform/backend.h"

namespace {

constexpr const char* kClientName = "kwadryna";
constexpr const char* kLanguage = "pl";

// The first sentence of the library's reason, on one line.
std::string FirstSentence(const char* text) {
  std::string sentence = text != nullptr ? text : "no reason given";
  const std::size_t end = sentence.find(". ");
  if (end != std::string::npos) sentence.resize(end);
  if (sentence.starts_with("Error: ")) sentence.erase(0, 7);
  for (char& c : sentence)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return sentence;
}

}  // namespace

bool OpenSpeechConnection(SpeechConnection& connection, const char* program, std::string& error) {
  connection.library = LoadSpeechLibrary(error);
  if (connection.library == nullptr) {
    error = "speech-dispatcher is not installed (" + error + ")";
    return false;
  }
  // The address is SPEECHD_ADDRESS's, else the user's own socket.
  char* reason = nullptr;
  connection.server =
      connection.library->open(kClientName, program, nullptr, SPD_MODE_SINGLE, nullptr, 1, &reason);
  if (connection.server == nullptr) {
    error = "speech-dispatcher cannot be reached (" + FirstSentence(reason) + ")";
    std::free(reason);
    return false;
  }
  std::free(reason);
  if (connection.library->setLanguage(connection.server, kLanguage) != 0) {
    CloseSpeechConnection(connection);
    error = TranslatedForUser("speech-dispatcher did not take the connection");
    return false;
  }
  return true;
}

bool SayInterrupting(SpeechConnection& connection, const std::string& text) {
  if (connection.library->cancel(connection.server) != 0) return false;
  return text.empty() || connection.library->say(connection.server, SPD_TEXT, text.c_str()) >= 0;
}

void CloseSpeechConnection(SpeechConnection& connection) {
  if (connection.server != nullptr) connection.library->close(connection.server);
  connection.server = nullptr;
}
