// Lines for the user on standard error, said where the user will see them:
// at once, or, while a text screen holds the terminal, once it is given back;
// and the line a run ends with.
#pragma once

#include <string>

void SayToUser(const std::string& line);
// Says the lines held back; called when the terminal has been given back.
void SayHeldLines();

// The line said at the very end of the run, once the terminal is given back
// and the held lines said.
void SetEndMessage(const std::string& message);
std::string TakeEndMessage();
