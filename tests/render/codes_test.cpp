// codes_test.cpp — every shared code is defined in its one header: no
// button key, touch phase, gesture, screen state or enemy kind range is
// spelled out again in another file of the game or the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CodeRule {
  const char* what;
  const char* pattern;   // a definition of such a code
  const char* home;      // the one file allowed to hold it, relative to the source tree
};

const CodeRule kRules[] = {
    {"button key", R"(constexpr\s+int\s+(KEY_\w+|k\w*Key(s|[A-Z]\w*)?)\s*=\s*\d)", "src/render/button_keys.h"},
    {"touch phase", R"(\b(TOUCH_[A-Z]+|k\w*Touch(Began|Moved|Ended|Moving))\s*=\s*\d)", "src/render/touch_phases.h"},
    {"gesture", R"(\bGESTURE_\w+\s*=\s*\d)", "src/render/touch_phases.h"},
    {"screen state", R"(\bGS_\w+\s*=\s*\d)", "src/render/game_states.h"},
    {"click sound", R"(constexpr\s+int\s+\w*Click\w*\s*=\s*32\b)", "src/render/sound_ids.h"},
    {"enemy kind range", R"(constexpr\s+int\s+kKind\w*(First|Last)\b)", ""},
};

// Codes that merely share a spelling: the engine's own seam and the
// scrambler's key schedule.
bool IsExempt(const std::string& rel, const std::string& line) {
  if (rel.rfind("src/shell/engine/", 0) == 0) return true;
  return line.find("kScrambleKey") != std::string::npos || line.find("kKeyPeriod") != std::string::npos ||
         line.find("kKeyHalf") != std::string::npos;
}

std::vector<fs::path> SourceFiles() {
  std::vector<fs::path> out;
  for (const char* dir : {"src", "app"}) {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ZURUZA_SOURCE_DIR) / dir)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(e.path());
    }
  }
  return out;
}

TEST(SharedCodes, EachCodeIsDefinedInItsOneHeader) {
  const std::vector<fs::path> files = SourceFiles();
  ASSERT_FALSE(files.empty());
  for (const CodeRule& rule : kRules) {
    const std::regex re(rule.pattern);
    for (const fs::path& file : files) {
      const std::string rel = fs::relative(file, ZURUZA_SOURCE_DIR).generic_string();
      if (rel == rule.home) continue;
      std::ifstream in(file);
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        if (std::regex_search(line, re) && !IsExempt(rel, line)) {
          ADD_FAILURE() << rel << ":" << number << ": a " << rule.what << " defined outside "
                        << (rule.home[0] != '\0' ? rule.home : "the enemy table's family column") << ": " << line;
        }
      }
    }
  }
}

}  // namespace
