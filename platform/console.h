// The console services the programs call: the 80×25 text screen, the
// keyboard as DOS delivers it, the PC speaker and the millisecond delay.
#pragma once

#include <cstdint>
#include <string_view>

// Text screen (the terminal the program was started from).
void ClrScr();                                       // empty screen, cursor at column 1, row 1
void GotoXY(std::int16_t column, std::int16_t row);  // both from 1
void WriteText(std::string_view text);               // Mazovia bytes at the cursor, wrapping at column 80

// Keyboard. A key is a character, or 0 followed by the scan code.
bool KeyPressed();  // does not take the key
char ReadKey();     // waits for a key; no echo

// PC speaker and time.
void Sound(std::uint16_t freq_hz);
void NoSound();
void Delay(std::uint16_t delay_ms);

// Speaker off, no key test made yet: RunProgram's start of a run.
void ResetConsole();
