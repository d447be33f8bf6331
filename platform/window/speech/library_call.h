// A call of a library loaded at run time, found by its name.
#pragma once

#include <dlfcn.h>

template <typename Call>
bool FindLibraryCall(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}
