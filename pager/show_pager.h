// Kartolist's screen: its frames, title and key help, then PagerFileName's
// pages until Esc.
#pragma once

void ShowPager();
