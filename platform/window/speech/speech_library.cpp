#include "platform/window/speech/speech_library.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/window/speech/library_call.h"

namespace {

// The library's soname: the one its -dev package links against.
constexpr const char* kLibraryName = "libspeechd.so.2";

bool Load(SpeechLibrary& calls, std::string& error) {
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : kLibraryName;
    return false;
  }
  if (FindLibraryCall(library, "spd_open2", calls.open) &&
      FindLibraryCall(library, "spd_close", calls.close) &&
      FindLibraryCall(library, "spd_set_language", calls.setLanguage) &&
      FindLibraryCall(library, "spd_say", calls.say) && FindLibraryCall(library, "spd_cancel", calls.cancel))
    return true;
  error = std::string(kLibraryName) + " lacks the calls it should have";
  dlclose(library);
  return false;
}

}  // namespace

const SpeechLibrary* LoadSpeechLibrary(std::string& error) {
  static std::once_flag loaded;
  static SpeechLibrary calls;
  static bool found = false;
  static std::string reason;
  std::call_once(loaded, [] { found = Load(calls, reason); });
  error = reason;
  return found ? &calls : nullptr;
}
