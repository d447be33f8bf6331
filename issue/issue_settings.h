// The values this issue supplies: people, the editorial address, credits, the
// access code and the scramble constant of the hidden section's files. Written
// as readable Polish, stored in Mazovia.
#pragma once

#include <cstdint>

#include "platform/code_page.h"

namespace issue {

// Contributors' pen names, as the catalogue credits them.
inline constexpr auto kPenName1 = MAZOVIA("Wędrowiec");
inline constexpr auto kPenName2 = MAZOVIA("Rex");  // the coder's handle
inline constexpr auto kPenName3 = MAZOVIA("Lucek");
inline constexpr auto kPenName4 = MAZOVIA("Mrówka");  // editor of section 2
inline constexpr auto kPenName5 = MAZOVIA("Jeżyk");
inline constexpr auto kPenName5Genitive = MAZOVIA("Jeżyka");
inline constexpr auto kPenName6 = MAZOVIA("Sowa");
inline constexpr auto kPenName7 = MAZOVIA("Bard");
inline constexpr auto kPenName8 = MAZOVIA("Kreda");
inline constexpr auto kPenName9 = MAZOVIA("Turbo");
inline constexpr auto kPenName10 = MAZOVIA("Cichy");

// Under the tiles of the main menu.
inline constexpr auto kEditorOfSection1 = MAZOVIA("T.Wrona");
inline constexpr auto kEditorOfSection2 = MAZOVIA("MRÓWKA");
inline constexpr auto kCoderHandle = kPenName2;

// The editorial address, in each screen's own form. The file-trouble screen
// is plain ASCII.
inline constexpr auto kTroubleAddressStreet = MAZOVIA("ul. Sloneczna 12 m. 5");
inline constexpr auto kTroubleAddressTown = MAZOVIA("99-901 Kwadrynowo Wielkie");
inline constexpr auto kMenuAddressLine =
    MAZOVIA("ul. Słoneczna 12 m. 5, 99-901 Kwadrynowo Wielkie, woj. Zalesie");
inline constexpr auto kPagerAddressLine =
    MAZOVIA("UL. SŁONECZNA 12 M. 5, 99-901 KWADRYNOWO WIELKIE, WOJ. ZALESIE");
inline constexpr auto kMissingPageStreet = MAZOVIA("         ul. Słoneczna 12 m. 5");
inline constexpr auto kMissingPageTown = MAZOVIA("         99-901 Kwadrynowo Wielkie");
inline constexpr auto kMissingPageProvince = MAZOVIA("         woj. Zalesie");

// Credits. The publisher's line is drawn by the library's own font: ASCII.
inline constexpr auto kPublisherCredit = MAZOVIA("KWADRYNA is published by BitMarmot.");
inline constexpr auto kProgrammingCredit = MAZOVIA("Code by Rex of BitMarmot '94");
inline constexpr auto kRightsNotice = MAZOVIA("(C) 1994 BitMarmot");

// Greeted on the greetings screen: fourteen in two columns beside the
// drawing, two more on the line below its frames. Each fits between the
// drawing's lines (eight characters at most).
inline constexpr auto kGreetedName1 = MAZOVIA("Kret");
inline constexpr auto kGreetedName2 = MAZOVIA("Zgred");
inline constexpr auto kGreetedName3 = MAZOVIA("Bzyk");
inline constexpr auto kGreetedName4 = MAZOVIA("Pikuś");
inline constexpr auto kGreetedName5 = MAZOVIA("Grom");
inline constexpr auto kGreetedName6 = MAZOVIA("Mysza");
inline constexpr auto kGreetedName7 = MAZOVIA("Tarant");
inline constexpr auto kGreetedName8 = MAZOVIA("Wilczek");
inline constexpr auto kGreetedName9 = MAZOVIA("Szprot");
inline constexpr auto kGreetedName10 = MAZOVIA("Dyzio");
inline constexpr auto kGreetedName11 = MAZOVIA("Kajtek");
inline constexpr auto kGreetedName12 = MAZOVIA("Borsuk");
inline constexpr auto kGreetedName13 = MAZOVIA("Żuraw");
inline constexpr auto kGreetedName14 = MAZOVIA("Lotek");
inline constexpr auto kGreetedName15 = MAZOVIA("Frytka");
inline constexpr auto kGreetedName16 = MAZOVIA("Ważka");

// Bytes of the hidden section's files are stored raised by this constant.
// Small enough that no printable byte (32 to 255) becomes 10, 13 or 26.
inline constexpr std::uint8_t kScrambleConstant = 7;

// The setting that replaces the access code built from the catalogue.
inline constexpr const char* kAccessCodeSetting = "KWADRYNA_ACCESS_CODE";

}  // namespace issue
