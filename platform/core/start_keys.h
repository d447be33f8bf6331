// Start keys (KWADRYNA_START, a link's #keys=): typed into the program at
// its idle points as a headless script's keys are, with drawing time and
// delays passing at once and the speaker silent; once they are spent and
// the program is idle again, the run goes on as usual.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/key_script.h"

// `shown` itself when there are no keys, else a backend that replays them
// over it.
std::unique_ptr<Backend> WithStartKeys(std::unique_ptr<Backend> shown, std::vector<ScriptStep> keys);
