/*
 * Runs cmake/BuildVersion.cmake on small throwaway trees and compares the version it writes with
 * what the state of git calls for. Each case makes a tree, prepares it with shell commands, fills
 * the commit's hash into the expected text and calls VersionOf. A last test looks at the version
 * built into the program.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Options.h"
#include "support/TempFolder.h"

namespace {

// Standard output of a shell command, without its last newline.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The version cmake/BuildVersion.cmake writes for the tree at `source`.
std::string VersionOf(const std::filesystem::path& source, const std::filesystem::path& output) {
  Shell("'" TAIXIU_CMAKE_COMMAND "' -DSOURCE_DIR='" + source.string() +
        "' -DPROJECT_VERSION=1.4 -DOUTPUT='" + output.string() +
        "' -P '" TAIXIU_SOURCE_DIR "/cmake/BuildVersion.cmake'");
  std::ifstream in(output);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const size_t open = text.find("return \"");
  // No expected version looks like this text, so the failure shows what the script wrote.
  if (open == std::string::npos) return "(no version in " + text + ")";
  // Skips the 8 characters up to and including the opening quote, so return "1.4" yields 1.4.
  const size_t from = open + 8;
  return text.substr(from, text.find('"', from) - from);
}

TEST(BuildVersion, ComesFromGitInAClone) {
  // Name and address come with the command, so commits work on a machine with no git settings.
  const std::string git = "git -c user.name=t -c user.email=t@t -c init.defaultBranch=main ";
  struct Case {
    const char* what;
    const char* setup;     // shell commands run in the tree
    const char* expected;  // "{hash}" is the commit's short hash
  };
  const Case cases[] = {
      {"no git", "true", "1.4"},
      {"no tag", "init -q && %git add a && %git commit -qm one", "1.4-g{hash}"},
      {"no tag, changed", "init -q && %git add a && %git commit -qm one && echo b >a",
       "1.4-g{hash}-dirty"},
      {"at a tag", "init -q && %git add a && %git commit -qm one && %git tag v2.3", "2.3"},
      {"past a tag",
       "init -q && %git add a && %git commit -qm one && %git tag v2.3 && echo b >a && "
       "%git commit -qam two",
       "2.3-1-g{hash}"},
      {"a tag that is no version",
       "init -q && %git add a && %git commit -qm one && %git tag nightly", "1.4-g{hash}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const auto tree = folder.path() / "tree";
    std::filesystem::create_directories(tree);
    std::ofstream(tree / "a") << "a\n";
    std::string setup = c.setup;
    // The prefix goes before the first command, which is why setups begin with a bare "init";
    // "true" is a shell command that does nothing and needs no prefix.
    if (setup != "true") setup = git + setup;
    // 5 is the length of "%git ". The replacement does not contain that mark, so the loop ends.
    for (size_t at; (at = setup.find("%git ")) != std::string::npos;) setup.replace(at, 5, git);
    ASSERT_EQ(std::system(("cd '" + tree.string() + "' && " + setup).c_str()), 0);
    std::string expected = c.expected;
    // The hash is known only after the setup has committed.
    if (const size_t at = expected.find("{hash}"); at != std::string::npos)
      expected.replace(at, 6, Shell("git -C '" + tree.string() + "' rev-parse --short=7 HEAD"));
    EXPECT_EQ(VersionOf(tree, folder.path() / "BuildVersion.cpp"), expected);
  }
}

TEST(BuildVersion, TheBuildsOwnVersionStartsWithANumber) {
  const std::string version = app::BuildVersion();
  ASSERT_FALSE(version.empty());
  EXPECT_TRUE(version.front() >= '0' && version.front() <= '9') << version;
}

}  // namespace
