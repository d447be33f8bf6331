// Lines for the user on standard error, said where the user will see them:
// at once, or, while a text screen holds the terminal, once it is given back.
#pragma once

#include <string>

void SayToUser(const std::string& line);
// Says the lines held back; called when the terminal has been given back.
void SayHeldLines();
