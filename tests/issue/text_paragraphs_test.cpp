// The text edition's paragraphs, on blocks of the issue's own articles:
// titles, a signature, prose, list items, a table, a verse, a heading over
// its item's text, a table row run on into a placed line.
#include "tools/export/text_paragraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each piece as "shape lines" with a flowing one's indents: "flow 2 0/2".
std::vector<std::string> Pieces(const std::vector<std::string>& block) {
  std::vector<std::string> pieces;
  for (const exporter::TextPiece& piece : exporter::PiecesOfBlock(block)) {
    const char* names[] = {"flow", "kept", "centred", "right"};
    std::string text = names[static_cast<int>(piece.shape)];
    text.append(" ").append(std::to_string(piece.lineCount));
    if (piece.shape == exporter::PieceShape::Flowing)
      text.append(" ")
          .append(std::to_string(piece.firstIndent))
          .append("/")
          .append(std::to_string(piece.indent));
    pieces.push_back(text);
  }
  return pieces;
}

struct Case {
  const char* what;
  std::vector<std::string> block;
  std::vector<std::string> pieces;
};

TEST(TextParagraphsTest, DecidesByTheShapeOfTheLines) {
  const Case cases[] = {
      {"a title and its subtitle (10.txt)",
       {"                             DOS 6.2", "                    czyli łatka na łatce, ale działa"},
       {"centred 1", "centred 1"}},
      {"a signature (10.txt)",
       {"                                                       Wędrowiec"},
       {"right 1"}},
      {"prose (10.txt)",
       {"Kiedy w zeszłym roku na półkach pojawił się MS-DOS 6.0, wielu z",
        "nas rzuciło się na niego jak na świeże bułeczki. DoubleSpace,",
        "MemMaker, nowy program do robienia kopii, antywirus - wyglądało",
        "to pięknie. Niestety, po kilku tygodniach zaczęły się opowieści"},
       {"flow 4 0/0"}},
      {"list items with their lines run on (10.txt)",
       {"- COPY, MOVE i XCOPY pytają, zanim nadpiszą istniejący plik.",
        "  Koniec z niechcący zamazanymi tekstami!",
        "- DIR wypisuje wielkości plików z separatorem tysięcy, więc od",
        "  razu widać, czy plik ma 1 234 567 bajtów, czy tylko 123 456."},
       {"flow 2 0/2", "flow 2 0/2"}},
      {"short items, each its own (13.txt)",
       {"- sama tworzy spis treści, skorowidz i przypisy,",
        "- pilnuje numeracji stron, rozdziałów, rysunków i tabel,"},
       {"flow 1 0/2", "flow 1 0/2"}},
      {"a table (20.txt)",
       {"  strzałki        ruch i obroty", "  Ctrl            strzał", "  Alt + strzałki  krok w bok"},
       {"kept 3"}},
      {"a verse (28.txt)",
       {"Masz pięćsetkę z rozszerzeniem, lecz śnisz o dwunastce,",
        "co dwieście pięćdziesiąt sześć kolorów nosi w garstce.",
        "Paula śpiewa, Denise maluje, a Agnus wszystkim rządzi,",
        "i nikt w twojej Amidze nigdy nie pobłądzi."},
       {"kept 4"}},
      {"a heading over its item's text (26.txt)",
       {" 2. DOOM", "    Wiadomo. Pierwszy epizod jest shareware, więc można go",
        "    mieć zupełnie legalnie i dać każdemu. Pozostałe dwa", "    epizody to pełna wersja."},
       {"flow 1 1/4", "flow 3 4/4"}},
      {"numbered items hanging under their text (20.txt)",
       {"  1  Pięść, z pakietem Berserk zabójcza. Pod tym samym klawiszem",
        "     jest piła łańcuchowa, jeśli ją znajdziesz.",
        "  2  Pistolet. Celny i słaby: na zombie z daleka."},
       {"flow 2 2/5", "flow 1 2/5"}},
      {"a table row and its placed line (27.txt)",
       {"  IDBEHOLDx   x = V niewrażliwość, S berserk, I niewidzialność,",
        "               R kombinezon, A mapa, L gogle", "  IDMYPOS     współrzędne, gdzie właśnie stoisz"},
       {"kept 3"}},
      {"a rule between prose (49.txt)",
       {"======================== SPRZEDAM =============================="},
       {"kept 1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Pieces(c.block), c.pieces) << c.what;
}

}  // namespace
