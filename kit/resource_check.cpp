#include "kit/resource_check.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "issue/disk_files.h"
#include "issue/issue_settings.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/dos_keys.h"
#include "platform/pointer_areas.h"
#include "platform/program.h"

namespace {

constexpr std::uint16_t kTroubleToneHz = 3000;
constexpr std::uint16_t kToneAfterTextMs = 250;

constexpr std::array<char, 64> DoubleRule() {
  std::array<char, 64> rule{};
  rule.fill(static_cast<char>(205));  // "═" in the PC character set
  return rule;
}
constexpr std::array<char, 64> kDoubleRule = DoubleRule();

// Every line of the screen is centred on an 80-column row.
void WriteCentred(std::int16_t row, std::string_view text) {
  const auto n = static_cast<std::int16_t>(text.size());
  GotoXY(static_cast<std::int16_t>(40 - (n + 1) / 2), row);
  WriteText(text);
}

}  // namespace

bool CheckResources() {
  bool present = true;
  for (std::string_view name : issue::kResourceFiles) {
    if (FindFirst(name, kArchiveAttr) != kDosOk) present = false;
  }
  return present;
}

void ShowFileTrouble() {
  ClrScr();
  Sound(kTroubleToneHz);
  WriteCentred(5, "Masz male problemy z plikami.");
  WriteCentred(6, "Skontaktuj sie z redakcja, nasz adres");
  WriteCentred(8, "KWADRYNA");
  WriteCentred(9, issue::kTroubleAddressStreet);
  WriteCentred(10, issue::kTroubleAddressTown);
  WriteCentred(12, std::string_view(kDoubleRule.data(), kDoubleRule.size()));
  WriteCentred(14, "Nacisnij ENTER...");
  DeclareWholePictureArea(KeyStroke{kEnterKey, 0}, "dalej");
  Delay(kToneAfterTextMs);
  NoSound();
  // Ended without Enter (input spent, window closed): the files are still
  // named and the end is still "file not found".
  try {
    while (ReadKey() != kEnterKey) {
    }
  } catch (const ProgramEnd& end) {
    if (end.code != 0) throw;
  }
  HaltFilesMissing(issue::kResourceFiles);
}
