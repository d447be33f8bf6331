#pragma once

// Section 6 while the hidden section is locked: the keys explained, until Esc.
void ShowHelpScreen();
