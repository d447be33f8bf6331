// The desktop's own setting of its screen reader, for a session whose
// accessibility bus is not running: GNOME's, through GSettings.
#pragma once

// org.gnome.desktop.a11y.applications screen-reader-enabled, read through gio
// loaded at run time; false where gio, the schema or the key is not there.
bool DesktopSettingOn();
