// Taps on the magazine's screens: each reaches the screen the same keys reach.
#include "tests/reader/reader_test.h"

namespace {

struct TapCase {
  const char* taps;  // a script with taps, ending on the screen compared
  const char* keys;  // the same way by keys
};

class ReaderTapsTest : public ReaderTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ReaderTapsTest, ReachTheScreenOfTheSameKeys) {
  WriteArticle("22.txt", NumberedLines("linia", 65));
  const HeadlessRun by_keys = Run(std::string(GetParam().keys) + " snap:by-keys");
  const HeadlessRun by_taps = Run(std::string(GetParam().taps) + " snap:by-taps");
  EXPECT_EQ(by_taps.exitCode, 0);
  const PngPicture expected = Snap("by-keys");
  ASSERT_TRUE(expected.ok);
  EXPECT_EQ(Snap("by-taps").indices, expected.indices);
  EXPECT_EQ(by_taps.Tones(), by_keys.Tones());
}

// Tile centres: columns 135, 325, 515, rows 186, 342; index row r at y 130 + 22r.
INSTANTIATE_TEST_SUITE_P(
    Screens, ReaderTapsTest,
    ::testing::Values(TapCase{"tap:325,186", "2"}, TapCase{"tap:136,140", "1"}, TapCase{"tap:10,300", ""},
                      TapCase{"tap:325,186 tap:300,174", "2 3 Enter"},
                      TapCase{"tap:325,186 tap:300,174 tap:500,300 tap:500,300", "2 3 Enter Right Right"},
                      TapCase{"tap:325,186 tap:300,174 tap:500,300 tap:100,300", "2 3 Enter Right Left"},
                      TapCase{"tap:325,186 tap:300,174 tap:500,300 tap:300,86", "2 3 Enter Right Esc"},
                      TapCase{"tap:325,186 tap:300,174 tap:300,86 Esc", "2 3 Enter Esc Esc"},
                      TapCase{"tap:325,186 tap:300,130", "2 Enter"},
                      TapCase{"tap:135,342 tap:300,416", "4 Down*13 Enter"},
                      TapCase{"4 tap:300,416 Esc tap:300,350", "4 Down*13 Enter Esc Up*3 Enter"},
                      TapCase{"4 tap:300,416 Esc tap:300,174", "4 Down*13 Enter Esc 3 Enter"},
                      TapCase{"tap:515,342", "6"}, TapCase{"tap:515,342 tap:10,10", "6 Esc"},
                      TapCase{"tap:325,342", "5"}, TapCase{"tap:325,342 tap:600,470", "5 Esc"}));

}  // namespace
