// The process's memory, for the soak runs' reports.
#pragma once

// Peak resident set (VmHWM) and current resident set (VmRSS), in kB.
long PeakResidentKb();
long ResidentKb();
