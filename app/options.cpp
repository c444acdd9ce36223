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
// Bounds both sides of --size. ParseSize checks against it and BadValue prints it, so changing it
// here keeps the check and the message in step.
constexpr long kMaxPixels = 16384;
constexpr long kMaxSpirit = 100000;   // far above any champion's spirit; the champion keeps its own cap
// Fits a 32-bit long, which is what some platforms have, so the table of limits means the same
// everywhere.
constexpr long kMaxFrames = 1000000000L;
// ApplyValued narrows this value to int, so the limit has to stay within one; 199999999 fits in 32
// bits.
constexpr long kMaxOfferPoints = 199999999L;

// The options that take a whole number, with the values each accepts.
struct NumberOption {
  const char* flag;
  // Both ends are accepted values.
  long min, max;
};
// A row here gives a flag its range check and its error text, but not its effect. A new flag also
// needs its name in TakesValue, or it is reported as unknown, and a branch in ApplyValued, or its
// checked value is dropped without a word.
constexpr NumberOption kNumberOptions[] = {
    {"--frames", 0, kMaxFrames},
    {"--screenshot-every", 1, kMaxFrames},
    {"--stage", 0, kStagesPerCampaign - 1},
    {"--spirit", 0, kMaxSpirit},
    {"--offer-points", 0, kMaxOfferPoints},
    {"--campaign-stages", 1, kStagesPerCampaign - 1},
};

// ApplyValued checks against the row found here and BadValue prints the same row, so the range a
// user is told is the range that was applied. The pointer leads into the static table; nullptr
// means the flag is not a numeric one.
const NumberOption* FindNumberOption(const std::string& flag) {
  for (const NumberOption& o : kNumberOptions) {
    if (flag == o.flag) return &o;
  }
  return nullptr;
}

// The directories the engine keeps in its own path buffers.
bool IsEngineDirectory(const std::string& flag) { return flag == "--data" || flag == "--save-dir"; }

// Splits at the first lower-case x, so "960x640" gives 960 and 640, while "960x640x2" fails
// because "640x2" is not a number. The results are written after both halves have passed, so a bad
// size leaves the earlier width and height alone.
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

// The match is exact and case-sensitive: "EN" is refused, and the code keeps its former value.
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
  // Years are counted from March, which puts the leap day at the very end of a year; January and
  // February therefore belong to the year before.
  y -= m <= 2 ? 1 : 0;
  const long era = y / 400;
  const long yoe = y - era * 400;
  // Day within the March-based year, from 0. March becomes month 0 and February month 11, and the
  // fraction 153/5 reproduces the run of 31 and 30 day months: 1 April gives (153 + 2) / 5 + 0 =
  // 31, the length of March.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 Gregorian years, and 719468 the days from 1 March of year
  // 0 to 1970-01-01. For that date y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, so
  // 584388 + 135080 - 719468 = 0.
  return static_cast<long long>(era) * 146097 + doe - 719468;
}

// The month must already be known to be 1 to 12, since it indexes the table. Century years are
// leap only when 400 divides them: 2000 has a 29 February, 2100 has not.
long DaysInMonth(long y, long m) {
  static const long kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// YYYY-MM-DDTHH:MM, a real minute of UTC from 1970 to 9999, as milliseconds
// since 1970.
bool ParseClock(const std::string& text, long long* ms) {
  // The fixed length and separators come first, because the substr calls below rely on these exact
  // positions.
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
  long y = 0, mo = 0, d = 0, h = 0, mi = 0;
  if (!ParseWholeNumber(text.substr(0, 4), 1970, 9999, &y) || !ParseWholeNumber(text.substr(5, 2), 1, 12, &mo) ||
      !ParseWholeNumber(text.substr(8, 2), 1, 31, &d) || !ParseWholeNumber(text.substr(11, 2), 0, 23, &h) ||
      !ParseWholeNumber(text.substr(14, 2), 0, 59, &mi)) {
    return false;
  }
  // The day was so far checked against 31 alone; this refuses dates such as 2023-02-29. It has to
  // follow the range checks, which make the month a valid index for DaysInMonth.
  if (d > DaysInMonth(y, mo)) return false;
  *ms = ((DaysSince1970(y, mo, d) * 24 + h) * 60 + mi) * 60000LL;
  return true;
}

// Decides whether ParseAppOptions consumes the next argument, so this list must agree with the
// branches of ApplyValued. A flag missing here goes to ApplySwitch and is refused as unknown.
bool TakesValue(const std::string& flag) {
  static const char* const kValued[] = {"--data", "--save-dir", "--lang", "--size", "--frames",
                                         "--screenshot-every", "--screenshot-dir", "--input", "--record",
                                         "--offer-points", "--stage", "--spirit", "--clock",
                                         "--campaign-report", "--campaign-stages"};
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
    else if (flag == "--campaign-stages") o->campaignStages = static_cast<int>(n);
    return true;
  }
  // The path branches store the value before testing it, so an empty one is already in the options
  // when false is returned. The caller stops at that point.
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
  // The assignment is intended: sizeGiven records that a size came from the command line, and its
  // value is also the result.
  if (flag == "--size") return o->sizeGiven = ParseSize(value, &o->width, &o->height);
  if (flag == "--screenshot-dir") {
    o->screenshotDir = value;
    return !value.empty();
  }
  if (flag == "--record") {
    o->recordFile = value;
    return !value.empty();
  }
  if (flag == "--campaign-report") {
    o->campaignReport = value;
    return !value.empty();
  }
  if (flag == "--input") {
    // A script and the built-in demo exclude each other, and the later flag wins: this turns the
    // demo off, and --demo clears the script name in ApplySwitch.
    o->inputFile = value;
    o->demo = false;
    return !value.empty();
  }
  // Reached when TakesValue lists a flag that has no branch here; the user then sees a plain
  // bad-value message.
  return false;
}

// Why a flag's value was refused, in one line.
std::string BadValue(const std::string& flag, const std::string& value) {
  // Path flags get no further hint. Their length is checked before ApplyValued, so the value
  // refused here is an empty one, which the quotes make visible.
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

// Switches can be turned on but not off again; among them, --demo alone also changes another
// option.
bool ApplySwitch(const std::string& flag, AppOptions* o) {
  if (flag == "--help" || flag == "-h") o->help = true;
  else if (flag == "--version") o->version = true;
  else if (flag == "--fullscreen") o->fullscreen = true;
  else if (flag == "--mute") o->mute = true;
  else if (flag == "--verbose") o->verbose = true;
  else if (flag == "--headless") o->headless = true;
  else if (flag == "--autoplay") o->autoplay = true;
  else if (flag == "--report-units") o->reportUnits = true;
  else if (flag == "--loadout") o->loadout = true;
  else if (flag == "--campaign") o->campaign = true;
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
  // Catches both the empty string and a lone minus sign.
  if (first >= text.size()) return false;
  for (size_t i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  char* end = nullptr;
  // strtol reports overflow through errno but does not clear it on success, so an old error would
  // otherwise refuse a good number. Without the errno test, an oversized number would come back as
  // LONG_MAX or LONG_MIN and could pass for a real value.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  *out = v;
  return true;
}

// Stops at the first bad argument with one message in *error. Flags before it have already been
// applied, so the options are not to be used after false. --help gets no special treatment: a bad
// option next to it still fails the parse.
bool ParseAppOptions(int argc, char** argv, AppOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    std::string value;
    bool inlineValue = false;
    const size_t eq = flag.find('=');
    // The split is at the first "=", so --record=a=b.txt names the file a=b.txt. Arguments without
    // two leading dashes are left whole.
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
        // Advancing i here keeps the loop from reading the value as a flag. The argument is taken
        // as it stands, even when it begins with dashes.
        value = argv[++i];
      }
      // Checked ahead of ApplyValued so that the message can give the actual length and the limit,
      // in bytes rather than characters.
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
    // A switch written with a value, such as --mute=1, is refused too. The message quotes argv[i]
    // because flag has lost the part after "=".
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
  // The checks on combinations stand after the loop so that order does not matter: --loadout
  // --stage 3 and --stage 3 --loadout both pass. A negative stage means none was chosen, as the
  // parser accepts 0 and up.
  if (options->loadout && options->stage < 0) {
    *error = "option --loadout needs --stage";
    return false;
  }
  // The campaign is played from the title by the built-in player.
  if (options->campaign && !options->autoplay) {
    *error = "option --campaign needs --autoplay";
    return false;
  }
  if (options->campaign && options->stage >= 0) {
    *error = "option --campaign starts from the title and cannot be used with --stage";
    return false;
  }
  // Zero can stand for "not given" because --campaign-stages accepts 1 at the least. When both
  // options are present without --campaign, the message names --campaign-stages.
  if ((!options->campaignReport.empty() || options->campaignStages > 0) && !options->campaign) {
    *error = std::string("option ") + (options->campaignStages > 0 ? "--campaign-stages" : "--campaign-report") +
             " needs --campaign";
    return false;
  }
  return true;
}

namespace {
// The one table of options that --help and the manual page are made from.
// The texts are plain sentences; each printer wraps them its own way.
constexpr AppOptionDoc kOptionDocs[] = {
    {"--help", "", "show this help and exit"},
    {"--version", "", "show the version and exit"},
    {"--data", "DIR",
     "the game's data directory (default: beside the program, then share/zuruza next to the program's bin "
     "directory, then the configured install prefix)"},
    {"--save-dir", "DIR",
     "where saves and the play log go (default: the per-user directory); made when missing, and it must be "
     "writable"},
    {"--lang", "en|ko|ja", "language (default: the kept setting, else from the locale)"},
    {"--size", "WxH", "window or headless surface in pixels (default: the kept window size, else 960x640)"},
    {"--fullscreen", "", "start full screen (F11 or Alt+Enter toggles)"},
    {"--mute", "", "no sound"},
    {"--headless", "", "no window and no audio device; time advances one frame interval per frame"},
    {"--frames", "N", "stop after N frames (0: run until the game quits)"},
    {"--screenshot-every", "N", "save a PNG every N frames (frame_000060.png, ...)"},
    {"--screenshot-dir", "DIR", "where those PNGs go (default: the current directory)"},
    {"--input", "FILE", "replay the touches, keys and random seed of an input script"},
    {"--record", "FILE",
     "write every input event of this run with its frame number, and the random seed, as an input script "
     "that --input plays back (in a window, F9 saves the run so far as replay_FRAME.txt in the save directory)"},
    {"--verbose", "", "show the debug log (every sound, gesture and host call) on stderr; ZURUZA_LOG=debug does the same"},
    {"--demo", "", "play the built-in demo: logos, title, the story"},
    {"--offer-points", "N", "the offer wall credits N points (a test aid)"},
    {"--clock", "YYYY-MM-DDTHH:MM",
     "the host's clock starts at this minute of UTC and runs with the game's own clock, so runs repeat (a test aid)"},
    {"--stage", "N", "start a new game straight in the battle of stage N of the first campaign (0..31)"},
    {"--autoplay", "",
     "the built-in player plays the battle through the same touches a person makes; the program stops when "
     "the battle is decided and its last line gives the outcome, the battle seconds and the score"},
    {"--campaign", "",
     "with --autoplay: the built-in player plays the first campaign from the title (a new game in an empty save "
     "directory, or the saved one), spending its earned gold in the champion and troops menus, until the ending or "
     "until it loses one stage five times; one line per battle and a last line saying how far it got"},
    {"--campaign-report", "FILE",
     "with --campaign: also write the battles as CSV (stage,result,seconds,reward,score,gold), the input of "
     "zuruza-campaign-chart"},
    {"--campaign-stages", "N", "with --campaign: stop after N stages cleared (1..31)"},
    {"--spirit", "N", "with --stage: the champion enters the battle with N spirit points, up to its own limit (a test aid)"},
    {"--loadout", "",
     "with --stage: a tester's army instead of a fresh one: five active skills and troop kinds 0-4 in the "
     "slots, and 3,000 gold for flags"},
    {"--report-units", "",
     "on exit, also print the bodies standing on the field: \"field: champion 1, troops 4, enemies 2\" (a test aid)"},
};

// Prints text in lines of at most `width` characters, each after `indent`
// blanks except the first, which continues the current line.
void PrintWrapped(const char* text, int indent, int width) {
  // Columns are counted from the left edge of the terminal, so the caller must already have
  // printed `indent` columns of the current line.
  int column = indent;
  const char* p = text;
  bool first = true;
  while (*p != '\0') {
    while (*p == ' ') ++p;
    const char* end = p;
    while (*end != '\0' && *end != ' ') ++end;
    const int word = static_cast<int>(end - p);
    // Blanks at the end of the text leave an empty word; stopping here avoids printing a stray
    // blank.
    if (word == 0) break;
    // The extra 1 is the blank before the word. With width 79 and column 70, a word of 8 ends at
    // 79 and stays, while one of 9 moves to the next line. A word too long for a whole line is
    // printed uncut.
    if (!first && column + 1 + word > width) {
      // An empty string padded to `indent` gives the blanks; with an indent of 0 nothing is
      // printed.
      std::printf("\n%*s", indent, "");
      column = indent;
    } else if (!first) {
      std::printf(" ");
      ++column;
    }
    std::printf("%.*s", word, p);
    column += word;
    first = false;
    p = end;
  }
  std::printf("\n");
}

// roff takes a leading dot or quote as a request and a backslash as an escape.
std::string RoffText(const char* text) {
  // The prefix \& prints nothing but keeps the dot or quote from being first on its line. Just the
  // start of the text is guarded, so a text must not hold a line break followed by a dot.
  std::string out = (text[0] == '.' || text[0] == '\'') ? "\\&" : "";
  for (const char* p = text; *p != '\0'; ++p) {
    // A bare hyphen may be typeset as a typographic one; \- keeps flags such as --help literal, so
    // they can be searched for and copied.
    if (*p == '\\') out += "\\e";
    else if (*p == '-') out += "\\-";
    else out += *p;
  }
  return out;
}

// Printed by both PrintUsage and PrintManPage, but written by hand: a change to the bindings, such
// as the button order in SlotKey, has to be repeated here.
const char kKeysText[] =
    "In the battle, keys 1-5 press the skill slots, Q W E R T the troop slots, Z X C the item slots and Space "
    "the pause button. With a game controller, the left stick or the d-pad walks the champion, A attacks the "
    "nearest enemy, X, Y, B and the left and right shoulder buttons press skill slots 1 to 5 (troop slots 1 "
    "to 5 while the left trigger is held) and Start pauses; on the other screens the d-pad moves a focus frame "
    "between the buttons, A presses the one in focus and B is the back key.";
}  // namespace

// The count comes from the array itself, so it follows the table. The array is static and stays
// owned by this code; callers must not free it.
const AppOptionDoc* AppOptionDocs(int* count) {
  *count = static_cast<int>(sizeof(kOptionDocs) / sizeof(kOptionDocs[0]));
  return kOptionDocs;
}

void PrintUsage() {
  std::printf("Usage: zuruza [options]\n\n");
  // Column where the descriptions begin; the longest heads do not fit before it.
  constexpr int kIndent = 25;
  for (const AppOptionDoc& d : kOptionDocs) {
    std::string head = std::string("  ") + d.flag + (d.value[0] != '\0' ? std::string(" ") + d.value : "");
    // A head of up to 23 characters is padded and leaves at least two blanks before the text. "
    // --campaign-report FILE" has 24, so it gets a line of its own and the description starts
    // below, at the same column.
    if (static_cast<int>(head.size()) >= kIndent - 1) {
      std::printf("%s\n%*s", head.c_str(), kIndent, "");
    } else {
      std::printf("%-*s", kIndent, head.c_str());
    }
    PrintWrapped(d.text, kIndent, 79);
  }
  std::printf("\n");
  PrintWrapped(kKeysText, 0, 79);
  std::printf("\nA later option overrides an earlier one. On exit one summary line is printed.\n");
}

void PrintManPage(const char* version) {
  std::printf(".TH ZURUZA 6 \"\" \"zuruza %s\" \"Games\"\n", version);
  std::printf(".SH NAME\nzuruza \\- a side-scrolling battle game\n");
  std::printf(".SH SYNOPSIS\n.B zuruza\n[\\fIoptions\\fR]\n");
  std::printf(
      ".SH DESCRIPTION\nYour champion defends the home gate against the legions of darkness on a long "
      "scrolling battlefield. The mouse is one finger; Escape or Backspace is the back key.\n");
  std::printf(".SH OPTIONS\nA later option overrides an earlier one.\n");
  for (const AppOptionDoc& d : kOptionDocs) {
    // .TP makes the next input line the tag, so flag and value must share one line and the
    // description must start a new one. The temporary strings from RoffText live until the printf
    // call is over, which keeps c_str() valid.
    std::printf(".TP\n\\fB%s\\fR", RoffText(d.flag).c_str());
    if (d.value[0] != '\0') std::printf(" \\fI%s\\fR", RoffText(d.value).c_str());
    std::printf("\n%s\n", RoffText(d.text).c_str());
  }
  std::printf(".SH KEYS\n%s\n", RoffText(kKeysText).c_str());
  std::printf(
      ".SH ENVIRONMENT\n.TP\n.B ZURUZA_LOG\n\\fBdebug\\fR, \\fBinfo\\fR, \\fBwarning\\fR or \\fBerror\\fR: the "
      "lowest level of log lines shown on stderr (default \\fBwarning\\fR).\n");
  std::printf(
      ".SH FILES\n.TP\n.I $XDG_CONFIG_HOME/zuruza/settings.ini\nthe window's size, position and full-screen "
      "state, the sound setting and the language.\n");
  std::printf(".SH EXIT STATUS\n0 on a normal exit, 2 for a bad option or input script, 1 when the engine cannot start.\n");
}
