#include "tests/issue/tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

void ToolRun::SetUp() {
  const std::string name = std::string("kw_tool_test_") + std::to_string(::getpid()) + "_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name();
  dir_ = fs::temp_directory_path() / name;
  captured_ = fs::temp_directory_path() / (name + ".output");
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::create_directories(captured_);
}

void ToolRun::TearDown() {
  std::error_code ignored;
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(dir_, ignored);
  fs::remove_all(captured_, ignored);
}

fs::path ToolRun::Write(const std::string& name, const std::string& contents) {
  const fs::path path = dir_ / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

std::string ToolRun::Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int ToolRun::Run(const std::string& command) {
  const fs::path out = captured_ / "stdout";
  const fs::path errors = captured_ / "stderr";
  const std::string line = "(" + command + ") >" + Quoted(out) + " 2>" + Quoted(errors);
  const int status = std::system(line.c_str());
  stdout_ = Read(out);
  stderr_ = Read(errors);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ToolRun::RunBounded(const std::string& command) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer reserves far more address space, and runs many times slower.
  const std::string limits = "timeout -s KILL 60 ";
#else
  const std::string limits = "ulimit -v 307200; timeout -s KILL 10 ";
#endif
  return Run(limits + "sh -c " + Quoted(command));
}

std::string ToolRun::Quoted(const fs::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
