// The 60 Hz refresh behind port 3DAh.
#pragma once

// The next read of the port sees the retrace bit set.
void ForgetRetrace();
