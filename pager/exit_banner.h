// Kartolist's last screen: graphics closed, a banner of text as it ends.
#pragma once

void ShowExitBanner();
