#include "platform/backend.h"

bool TypeKey(KeyStroke key) {
  return PushKey(key);
}
