#pragma once

// Section 5: the greetings, until Esc.
void ShowGreetingsScreen();
