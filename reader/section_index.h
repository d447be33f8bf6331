#pragma once

#include <cstdint>

// The articles of a section, fourteen rows a page, until Esc; Enter reads the
// current one.
void ShowSectionIndex(std::int16_t section);
