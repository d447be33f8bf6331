// Kartolist's pages: one drawn, then turned by the page keys, until Esc.
#pragma once

void PagerLoop();
