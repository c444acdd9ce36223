// options.cpp — the program's command line. Every flag takes its value from
// the next argument or after "=", values are checked, and a later flag
// overrides an earlier one.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "progress/progress.h"

namespace {
constexpr long kMaxPixels = 16384;
constexpr long kMaxSpirit = 100000;   // far above any champion's spirit; the champion keeps its own cap
constexpr long kMaxFrames = 1000000000L;
constexpr long kMaxOfferPoints = 199999999L;

// The options that take a whole number, with the values each accepts.
struct NumberOption {
  const char* flag;
  long min, max;
};
constexpr NumberOption kNumberOptions[] = {
    {"--frames", 0, kMaxFrames},
    {"--screenshot-every", 1, kMaxFrames},
    {"--stage", 0, kStagesPerCampaign - 1},
    {"--spirit", 0, kMaxSpirit},
    {"--offer-points", 0, kMaxOfferPoints},
};

const NumberOption* FindNumberOption(const std::string& flag) {
  for (const NumberOption& o : kNumberOptions) {
    if (flag == o.flag) return &o;
  }
  return nullptr;
}

// The directories the engine keeps in its own path buffers.
bool IsEngineDirectory(const std::string& flag) { return flag == "--data" || flag == "--save-dir"; }

bool ParseSize(const std::string& text, int* w, int* h) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long lw = 0, lh = 0;
  if (!ParseWholeNumber(text.substr(0, x), 1, kMaxPixels, &lw)) return false;
  if (!ParseWholeNumber(text.substr(x + 1), 1, kMaxPixels, &lh)) return false;
  *w = static_cast<int>(lw);
  *h = static_cast<int>(lh);
  return true;
}

bool ParseLanguage(const std::string& text, int* code) {
  if (text == "ko") *code = 0;
  else if (text == "en") *code = 1;
  else if (text == "ja") *code = 2;
  else return false;
  return true;
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian
// calendar (the count of days-from-civil).
long long DaysSince1970(long y, long m, long d) {
  y -= m <= 2 ? 1 : 0;
  const long era = y / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long long>(era) * 146097 + doe - 719468;
}

long DaysInMonth(long y, long m) {
  static const long kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// YYYY-MM-DDTHH:MM, a real minute of UTC from 1970 to 9999, as milliseconds
// since 1970.
bool ParseClock(const std::string& text, long long* ms) {
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
  long y = 0, mo = 0, d = 0, h = 0, mi = 0;
  if (!ParseWholeNumber(text.substr(0, 4), 1970, 9999, &y) || !ParseWholeNumber(text.substr(5, 2), 1, 12, &mo) ||
      !ParseWholeNumber(text.substr(8, 2), 1, 31, &d) || !ParseWholeNumber(text.substr(11, 2), 0, 23, &h) ||
      !ParseWholeNumber(text.substr(14, 2), 0, 59, &mi)) {
    return false;
  }
  if (d > DaysInMonth(y, mo)) return false;
  *ms = ((DaysSince1970(y, mo, d) * 24 + h) * 60 + mi) * 60000LL;
  return true;
}

bool TakesValue(const std::string& flag) {
  static const char* const kValued[] = {"--data", "--save-dir", "--lang", "--size", "--frames",
                                         "--screenshot-every", "--screenshot-dir", "--input",
                                         "--offer-points", "--stage", "--spirit", "--clock"};
  for (const char* name : kValued) {
    if (flag == name) return true;
  }
  return false;
}

// Applies one flag that takes a value; false when the value is bad.
bool ApplyValued(const std::string& flag, const std::string& value, AppOptions* o) {
  if (const NumberOption* number = FindNumberOption(flag)) {
    long n = 0;
    if (!ParseWholeNumber(value, number->min, number->max, &n)) return false;
    if (flag == "--frames") o->frames = n;
    else if (flag == "--screenshot-every") o->screenshotEvery = n;
    else if (flag == "--stage") o->stage = static_cast<int>(n);
    else if (flag == "--spirit") o->spirit = static_cast<int>(n);
    else if (flag == "--offer-points") o->offerPoints = static_cast<int>(n);
    return true;
  }
  if (flag == "--data") {
    o->dataDir = value;
    return !value.empty();
  }
  if (flag == "--save-dir") {
    o->saveDir = value;
    return !value.empty();
  }
  if (flag == "--lang") return ParseLanguage(value, &o->languageCode);
  if (flag == "--clock") return ParseClock(value, &o->clockStart1970);
  if (flag == "--size") return ParseSize(value, &o->width, &o->height);
  if (flag == "--screenshot-dir") {
    o->screenshotDir = value;
    return !value.empty();
  }
  if (flag == "--input") {
    o->inputFile = value;
    o->demo = false;
    return !value.empty();
  }
  return false;
}

// Why a flag's value was refused, in one line.
std::string BadValue(const std::string& flag, const std::string& value) {
  std::string why = "bad value '" + value + "' for option " + flag;
  if (const NumberOption* number = FindNumberOption(flag)) {
    why += ": a whole number from " + std::to_string(number->min) + " to " + std::to_string(number->max);
  } else if (flag == "--size") {
    why += ": WIDTHxHEIGHT, each a whole number from 1 to " + std::to_string(kMaxPixels);
  } else if (flag == "--lang") {
    why += ": en, ko or ja";
  } else if (flag == "--clock") {
    why += ": a minute of UTC as YYYY-MM-DDTHH:MM, from 1970 to 9999";
  }
  return why;
}

bool ApplySwitch(const std::string& flag, AppOptions* o) {
  if (flag == "--help" || flag == "-h") o->help = true;
  else if (flag == "--version") o->version = true;
  else if (flag == "--fullscreen") o->fullscreen = true;
  else if (flag == "--mute") o->mute = true;
  else if (flag == "--headless") o->headless = true;
  else if (flag == "--autoplay") o->autoplay = true;
  else if (flag == "--report-units") o->reportUnits = true;
  else if (flag == "--loadout") o->loadout = true;
  else if (flag == "--demo") {
    o->demo = true;
    o->inputFile.clear();
  } else {
    return false;
  }
  return true;
}
}  // namespace

bool ParseWholeNumber(const std::string& text, long min, long max, long* out) {
  // Plain decimal digits with an optional minus: strtol alone would also
  // take leading blanks and a plus sign.
  const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
  if (first >= text.size()) return false;
  for (size_t i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  *out = v;
  return true;
}

bool ParseAppOptions(int argc, char** argv, AppOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    std::string value;
    bool inlineValue = false;
    const size_t eq = flag.find('=');
    if (flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inlineValue = true;
    }

    if (TakesValue(flag)) {
      if (!inlineValue) {
        if (i + 1 >= argc) {
          *error = "option " + flag + " needs a value";
          return false;
        }
        value = argv[++i];
      }
      if (IsEngineDirectory(flag) && value.size() > static_cast<size_t>(kEngMaxDirLength)) {
        *error = "option " + flag + ": the path is " + std::to_string(value.size()) + " bytes long, the game takes at most " +
                 std::to_string(kEngMaxDirLength);
        return false;
      }
      if (!ApplyValued(flag, value, options)) {
        *error = BadValue(flag, value);
        return false;
      }
      continue;
    }
    if (inlineValue || !ApplySwitch(flag, options)) {
      *error = "unknown option '" + std::string(argv[i]) + "'";
      return false;
    }
  }
  // Spirit is given to the champion of the battle --stage starts; without
  // one there is no champion to give it to.
  if (options->spirit > 0 && options->stage < 0) {
    *error = "option --spirit needs --stage";
    return false;
  }
  if (options->loadout && options->stage < 0) {
    *error = "option --loadout needs --stage";
    return false;
  }
  return true;
}

void PrintUsage() {
  std::printf(
      "Usage: zuruza [options]\n"
      "\n"
      "  --help                 show this help and exit\n"
      "  --version              show the version and exit\n"
      "  --data DIR             the game's data directory (default: beside the program,\n"
      "                         then the installed share directory)\n"
      "  --save-dir DIR         where saves and the play log go (default: per-user directory);\n"
      "                         made when missing, and it must be writable\n"
      "  --lang en|ko|ja        language (default: from the locale)\n"
      "  --size WxH             window or headless surface in pixels (default 960x640)\n"
      "  --fullscreen           start full screen (F11 or Alt+Enter toggles)\n"
      "  --mute                 no sound\n"
      "  --headless             no window and no audio device; time advances one frame\n"
      "                         interval per frame\n"
      "  --frames N             stop after N frames (0: run until the game quits)\n"
      "  --screenshot-every N   save a PNG every N frames (frame_000060.png, ...)\n"
      "  --screenshot-dir DIR   where those PNGs go (default: current directory)\n"
      "  --input FILE           replay the touches and keys of an input script\n"
      "  --demo                 play the built-in demo: logos, title, the story\n"
      "  --offer-points N       the offer wall credits N points (a test aid)\n"
      "  --clock YYYY-MM-DDTHH:MM  the host's clock starts at this minute of UTC and runs\n"
      "                         with the game's own clock, so runs repeat (a test aid)\n"
      "  --stage N              start a new game straight in the battle of stage N of\n"
      "                         the first campaign (0..31)\n"
      "  --autoplay             the built-in player plays the battle through the same\n"
      "                         touches a person makes; the program stops when the\n"
      "                         battle is decided and its last line gives the outcome,\n"
      "                         the battle seconds and the score\n"
      "  --spirit N             with --stage: the champion enters the battle with N\n"
      "                         spirit points, up to its own limit (a test aid)\n"
      "  --loadout              with --stage: a tester's army instead of a fresh one:\n"
      "                         five active skills and troop kinds 0-4 in the slots,\n"
      "                         and 3,000 gold for flags\n"
      "  --report-units         on exit, also print the bodies standing on the field:\n"
      "                         \"field: champion 1, troops 4, enemies 2\" (a test aid)\n"
      "\n"
      "In the battle, keys 1-5 press the skill slots, Q W E R T the troop slots, Z X C\n"
      "the item slots and Space the pause button.\n"
      "\n"
      "A later option overrides an earlier one. On exit one summary line is printed.\n");
}
