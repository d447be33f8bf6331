// Kartolist under random keys, on the disk's list and on every kind of
// damaged file: it keeps answering, and Esc then a key at the banner ends it
// with 0, or with 2 when the file is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "pager/run_kartolist.h"
#include "tests/soak/random_keys.h"
#include "tests/soak/soak_disks.h"
#include "tests/soak/soak_run.h"

namespace {

TEST(KartolistSoakTest, RandomKeysLeaveItAnsweringAndEscEndsIt) {
  std::mt19937 rng(1994);
  const SoakDisks disks = MakeSoakDisks(rng);
  // Half the keys on the disk's own list, the rest shared by the damaged files.
  const long total_keys = SoakKeysPerProgram();
  std::vector<SoakCase> cases;
  cases.push_back({"list.txt on the built disk", disks.built, {}, {}, {}});
  for (const std::string& file : disks.damagedFiles)
    cases.push_back({file + " on the damaged disk", disks.damaged, {file}, {}, {}});
  ReportMemory("start");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SoakCase& soak = cases[i];
    SCOPED_TRACE(soak.name);
    const long keys = i == 0 ? total_keys / 2 : total_keys / 2 / static_cast<long>(cases.size() - 1);
    const KeyScript script = RandomKeyScript(rng, keys, EscUse::InsideBurst);
    soak.randomKeys = script.text;
    soak.name += ", " + std::to_string(script.keys) + " keys";
    soak.wayOut = "Esc Space";  // the pager, then the banner's key
    const SoakOutcome outcome = RunSoak(RunKartolist, "Kartolist", soak);
    // A name that is no regular file (a folder, pipe, device or dangling link) counts as missing.
    const bool shown =
        soak.args.empty() || std::filesystem::is_regular_file(soak.workDir + "/" + soak.args[0]);
    ExpectAnsweredAndEnded(outcome, shown ? 0 : 2);
  }
  {
    // Without a font file Kartolist waits on the file-trouble screen for Enter.
    SoakCase soak{"disk without litt.chr", disks.withoutFont, {}, {}, "Enter"};
    soak.randomKeys = WithoutEnter(RandomKeyScript(rng, total_keys / 20, EscUse::InsideBurst)).text;
    ExpectAnsweredAndEnded(RunSoak(RunKartolist, "Kartolist", soak), 2);
  }
  ReportMemory("end");
  RemoveSoakDisks(disks);
}

}  // namespace
