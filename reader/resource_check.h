// The check for the driver and font files and the text screen shown when one
// is missing; shared by reader and Kartolist.
#pragma once

bool CheckResources();
[[noreturn]] void ShowFileTrouble();
