// The programs' own words in the user's language: their --help and the lines
// they say on standard error, through gettext (the "kwadryna" domain) where
// the locale asks for a language the build has a catalogue of (Polish). The
// magazine's screens, the trace and the snapshots are never translated.
#pragma once

// Marks a text of a table for translation where it is said, not where it
// is written (a constant of a table cannot be translated yet).
#define TRANSLATABLE(text) text

// Called first by a program's main: the locale of the user's environment
// for messages, and the catalogues in the first of two folders, each given
// relative to the program's own folder, that is there: where the installed
// program finds them, and where a program in the build folder does. Without
// it (the tests that run a program in their own process) nothing is
// translated.
void StartTranslations(const char* from_installed_program, const char* from_built_program);

// The user's language's text for `english`, or `english` itself; a format
// stays one for the compiler's checks.
[[gnu::format_arg(1)]] const char* Translated(const char* english);
