#pragma once

#include <cstdint>

// Shows an article twenty lines a page until Esc; up and down move `article`
// through the section, and the caller sees where the reader stopped.
void ReadArticle(const std::int16_t& section, std::int16_t& article);
