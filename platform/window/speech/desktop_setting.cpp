#include "platform/window/speech/desktop_setting.h"

#include <dlfcn.h>

#include "platform/window/speech/library_call.h"

namespace {

constexpr const char* kSchema = "org.gnome.desktop.a11y.applications";
constexpr const char* kKey = "screen-reader-enabled";

// gio's calls, on opaque pointers: its headers are not needed to build.
struct Gio {
  void* (*defaultSource)() = nullptr;
  void* (*lookup)(void* source, const char* schema, int recursive) = nullptr;
  int (*hasKey)(void* schema, const char* key) = nullptr;
  void (*unrefSchema)(void* schema) = nullptr;
  void* (*settingsOf)(void* schema, void* backend, const char* path) = nullptr;
  int (*boolean)(void* settings, const char* key) = nullptr;
  void (*unref)(void* object) = nullptr;
};

// Loaded for good: GLib is never unloaded.
bool LoadGio(Gio& gio) {
  void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  return library != nullptr &&
         FindLibraryCall(library, "g_settings_schema_source_get_default", gio.defaultSource) &&
         FindLibraryCall(library, "g_settings_schema_source_lookup", gio.lookup) &&
         FindLibraryCall(library, "g_settings_schema_has_key", gio.hasKey) &&
         FindLibraryCall(library, "g_settings_schema_unref", gio.unrefSchema) &&
         FindLibraryCall(library, "g_settings_new_full", gio.settingsOf) &&
         FindLibraryCall(library, "g_settings_get_boolean", gio.boolean) &&
         FindLibraryCall(library, "g_object_unref", gio.unref);
}

}  // namespace

bool DesktopSettingOn() {
  Gio gio;
  if (!LoadGio(gio)) return false;
  void* source = gio.defaultSource();
  void* schema = source != nullptr ? gio.lookup(source, kSchema, 1) : nullptr;
  if (schema == nullptr) return false;
  bool on = false;
  if (gio.hasKey(schema, kKey) != 0) {
    void* settings = gio.settingsOf(schema, nullptr, nullptr);
    on = gio.boolean(settings, kKey) != 0;
    gio.unref(settings);
  }
  gio.unrefSchema(schema);
  return on;
}
