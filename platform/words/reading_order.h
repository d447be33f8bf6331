// Texts placed on the picture, put in the order a reader takes them.
#pragma once

#include <span>
#include <string>

#include "platform/picture.h"

struct PlacedWords {
  TextBox box;
  std::string utf8;
  bool selected = false;
};

// Top to bottom: a text whose middle row lies within the rows of the first
// text of a line so far joins that line; a line's texts left to right.
void PutInReadingOrder(std::span<PlacedWords> texts);
