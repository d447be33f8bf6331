// The screen's words as speech says them.
#include "platform/window/speech/spoken_words.h"

#include <gtest/gtest.h>

namespace {

struct Spoken {
  const char* words;
  const char* said;
};

constexpr Spoken kCases[] = {
    {"", ""},
    {"KWADRYNA\nMAGAZINE\n", "KWADRYNA\nMAGAZINE"},
    {"SOFTWARE, T.Wrona\n> POMOC, Rex\n", "SOFTWARE, T.Wrona\nPOMOC, Rex, zaznaczone"},
    // A text screen's frame and rules say nothing; the words inside do.
    {"  ═══════════\n│ Kartolister KWADRYNA │ (C) │\n└──────┴──┘\n", "Kartolister KWADRYNA   (C)"},
    {"   Nacisnij ENTER...  \n\n", "Nacisnij ENTER..."},
    {"Ćma, źdźbło\n***\n1\n", "Ćma, źdźbło\n1"},
    {"> \n", ""},
};

TEST(SpokenWords, KeepTheWordsAndSayTheSelectionWithoutOrnament) {
  for (const Spoken& spoken : kCases) EXPECT_EQ(SpokenWords(spoken.words), spoken.said) << spoken.words;
}

}  // namespace
