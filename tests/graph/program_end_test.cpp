#include <cstdlib>

#include "platform/program.h"
#include "tests/graph/graph_test_support.h"

namespace {

constexpr const char* kMessage = "BGI Error: Graphics not initialized (use InitGraph)\n";

bool g_went_on = false;  // set by a body that got past its failing call

int RunHeadless(void (*body)()) {
  setenv("KWADRYNA_VIDEO", "headless", 1);
  const char* argv[] = {"graphtest"};
  return RunProgram("graphtest", 1, argv, body);
}

struct Case {
  const char* what;
  void (*body)();
};

// Drawing without graphics ends the program with code 1 and the message, on
// every path to it; nothing after the failing call runs.
TEST(ProgramEnd, DrawingWithoutGraphicsEndsTheProgramWithCode1) {
  const Case cases[] = {
      {"Line before InitGraph",
       [] {
         Line(0, 0, 10, 10);
         g_went_on = true;
       }},
      {"PutPixel before InitGraph",
       [] {
         PutPixel(1, 1, 15);
         g_went_on = true;
       }},
      {"OutTextXY before InitGraph",
       [] {
         OutTextXY(1, 1, "A");
         g_went_on = true;
       }},
      {"Line after a failed InitGraph",
       [] {
         StartGraphics("/nonexistent/");  // and no driver in the tests' current folder
         Line(0, 0, 10, 10);
         g_went_on = true;
       }},
      {"OutTextXY after CloseGraph",
       [] {
         StartGraphics(KW_DISK_DIR);
         CloseGraph();
         OutTextXY(1, 1, "A");
         g_went_on = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_went_on = false;
    testing::internal::CaptureStderr();
    const int code = RunHeadless(c.body);
    EXPECT_FALSE(g_went_on);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kMessage);
    EXPECT_EQ(code, 1);
  }
}

TEST(ProgramEnd, DrawingWithGraphicsOnRunsToTheEnd) {
  testing::internal::CaptureStderr();
  const int code = RunHeadless([] {
    StartGraphics(KW_DISK_DIR);
    Line(0, 0, 10, 10);
    OutTextXY(1, 1, "A");
    CloseGraph();
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(code, 0);
}

}  // namespace
