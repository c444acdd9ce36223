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
  const char* hint;      // text every such definition holds (a cheap test before the pattern)
  const char* pattern;   // a definition of such a code
  const char* home;      // the one file allowed to hold it, relative to the source tree
};

const CodeRule kRules[] = {
    {"button key", "constexpr", R"(constexpr\s+int\s+(KEY_\w+|k\w*Key(s|[A-Z]\w*)?)\s*=\s*\d)", "src/render/button_keys.h"},
    {"touch phase", "T", R"(\b(TOUCH_[A-Z]+|k\w*Touch(Began|Moved|Ended|Moving))\s*=\s*\d)", "src/render/touch_phases.h"},
    {"gesture", "GESTURE_", R"(\bGESTURE_\w+\s*=\s*\d)", "src/render/touch_phases.h"},
    {"screen state", "GS_", R"(\bGS_\w+\s*=\s*\d)", "src/render/game_states.h"},
    {"click sound", "Click", R"(constexpr\s+int\s+\w*Click\w*\s*=\s*32\b)", "src/render/sound_ids.h"},
    {"enemy kind range", "kKind", R"(constexpr\s+int\s+kKind\w*(First|Last)\b)", ""},
};

// Every line of a file, read once for all the rules.
std::vector<std::string> LinesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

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
  std::vector<std::vector<std::string>> texts;
  for (const fs::path& file : files) texts.push_back(LinesOf(file));
  for (const CodeRule& rule : kRules) {
    const std::regex re(rule.pattern);
    for (size_t f = 0; f < files.size(); ++f) {
      const std::string rel = fs::relative(files[f], ZURUZA_SOURCE_DIR).generic_string();
      if (rel == rule.home) continue;
      int number = 0;
      for (const std::string& line : texts[f]) {
        ++number;
        if (line.find(rule.hint) == std::string::npos || line.find('=') == std::string::npos) continue;
        if (std::regex_search(line, re) && !IsExempt(rel, line)) {
          ADD_FAILURE() << rel << ":" << number << ": a " << rule.what << " defined outside "
                        << (rule.home[0] != '\0' ? rule.home : "the enemy table's family column") << ": " << line;
        }
      }
    }
  }
}

}  // namespace
