#include "platform/window/speech/screen_reader.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/window/speech/desktop_setting.h"

namespace {

constexpr int kAnswerTimeoutMs = 2000;

// The session bus's address, as the bus library would find it but never
// launching a bus of its own for the display, as it does with none given;
// empty without one.
std::string SessionBusAddress() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && address[0] != '\0') return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') return {};
  const std::string path = std::string(runtime) + "/bus";
  struct stat bus {};
  if (stat(path.c_str(), &bus) != 0 || !S_ISSOCK(bus.st_mode)) return {};
  return "unix:path=" + path;
}

enum class BusAnswer { On, Off, NoAccessibilityBus };

BusAnswer BooleanIn(DBusMessage* reply) {
  DBusMessageIter answer;
  DBusMessageIter value;
  if (!dbus_message_iter_init(reply, &answer) || dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_VARIANT)
    return BusAnswer::NoAccessibilityBus;
  dbus_message_iter_recurse(&answer, &value);
  if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_BOOLEAN) return BusAnswer::NoAccessibilityBus;
  dbus_bool_t on = FALSE;
  dbus_message_iter_get_basic(&value, &on);
  return on ? BusAnswer::On : BusAnswer::Off;
}

// The accessibility bus's ScreenReaderEnabled, asked without starting the bus.
BusAnswer AskAccessibilityBus(DBusConnection* session) {
  DBusMessage* ask =
      dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", DBUS_INTERFACE_PROPERTIES, "Get");
  if (ask == nullptr) return BusAnswer::NoAccessibilityBus;
  const char* interface = "org.a11y.Status";
  const char* property = "ScreenReaderEnabled";
  dbus_message_append_args(ask, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
  dbus_message_set_auto_start(ask, FALSE);
  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(session, ask, kAnswerTimeoutMs, &error);
  dbus_error_free(&error);
  dbus_message_unref(ask);
  if (reply == nullptr) return BusAnswer::NoAccessibilityBus;
  const BusAnswer answer = BooleanIn(reply);
  dbus_message_unref(reply);
  return answer;
}

}  // namespace

bool ScreenReaderOn() {
  const std::string address = SessionBusAddress();
  if (address.empty()) return false;
  dbus_threads_init_default();
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* session = dbus_connection_open_private(address.c_str(), &error);
  if (session != nullptr && !dbus_bus_register(session, &error)) {
    dbus_connection_close(session);
    dbus_connection_unref(session);
    session = nullptr;
  }
  dbus_error_free(&error);
  if (session == nullptr) return false;
  const BusAnswer answer = AskAccessibilityBus(session);
  dbus_connection_close(session);
  dbus_connection_unref(session);
  if (answer == BusAnswer::NoAccessibilityBus) return DesktopSettingOn();
  return answer == BusAnswer::On;
}
