// stage_source.cpp — reading campaign sources and writing stage records.
#include "stage_source.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Valid kinds are 0 to 39, the same span kFamilies covers; the two must change together.
constexpr int kEnemyKinds = 40;

// Enemy families of the enemy table, each from its weakest to its strongest
// kind; a repeated campaign promotes a kind one step within its family.
struct Family {
  // Both ends are inclusive.
  int first, last;
};
constexpr Family kFamilies[] = {{0, 2},   {3, 5},   {6, 8},   {9, 11},  {12, 14}, {15, 17}, {18, 20},
                                {21, 23}, {24, 26}, {27, 29}, {30, 32}, {33, 35}, {36, 38}, {39, 39}};

// Kind 3 becomes 4, 4 becomes 5, and 5 stays as the top of its family. A kind outside the table
// comes back unchanged, so CheckKinds can still report it when the record is written.
int Promote(int kind) {
  for (const Family& f : kFamilies) {
    // Shamans and self-destructors differ by element, not strength: they stay.
    if (kind >= f.first && kind <= f.last) {
      // These two families are recognised by their first kind, so renumbering kFamilies means
      // changing 18 and 21 here too.
      if (f.first == 18 || f.first == 21) return kind;
      return kind < f.last ? kind + 1 : kind;
    }
  }
  return kind;
}

// The match is exact, case included; -1 makes ReadStage reject the stage.
int ModeNumber(const std::string& mode) {
  if (mode == "Defense") return 0;
  if (mode == "Champion") return 1;
  if (mode == "Attack") return 2;
  if (mode == "Infinity") return 3;
  return -1;
}

// A missing key is an empty list, not an error. Only the JSON types are checked here; length and
// range wait for CheckKinds.
bool ReadList(const json& j, const char* key, std::vector<int>* out) {
  out->clear();
  if (!j.contains(key)) return true;
  if (!j[key].is_array()) return false;
  for (const json& v : j[key]) {
    if (!v.is_number_integer()) return false;
    out->push_back(v.get<int>());
  }
  return true;
}

// Mode is the one field that must be present: a missing number reads as 0 and a missing name as
// empty. Errors are set without a place, since ReadCampaign puts the path and stage number in
// front.
bool ReadStage(const json& j, StageSource* s, std::string* error) {
  s->name = j.value("name", "");
  s->mode = ModeNumber(j.value("mode", ""));
  if (s->mode < 0) {
    *error = "unknown mode";
    return false;
  }
  s->mapWidth = j.value("mapWidth", 0);
  s->enemyFlagKinds = j.value("enemyFlagKinds", 0);
  s->gateHP = j.value("gateHP", 0);
  s->sectionBase = j.value("sectionBase", 0);
  s->timeLimit = j.value("timeLimit", 0);
  s->waveTotal = j.value("waveTotal", 0);
  s->openingWaves = j.value("openingWaves", 0);
  s->sectionStep = j.value("sectionStep", 0);
  s->laterInterval = j.value("laterInterval", 0);
  s->bossWaveMode = j.value("bossWaveMode", 0);
  s->bossMarker = j.value("bossMarker", 0);
  s->bossInterval = j.value("bossInterval", 0);
  s->leaderKind = j.value("leaderKind", 0);
  s->goldBudget = j.value("goldBudget", 0);
  s->clearGold = j.value("clearGold", 0);
  if (!ReadList(j, "list0", &s->list0) || !ReadList(j, "list1", &s->list1) || !ReadList(j, "bossList", &s->bossList)) {
    *error = "a list is not an array of whole numbers";
    return false;
  }
  return true;
}

// The harder repeat of a campaign: every enemy one step stronger within its
// family, a quarter more waves (and a quarter more to kill per section),
// half as much gold again.
void Harden(StageSource* s) {
  // Kinds are promoted before any range check, which happens only when the record is written.
  for (int& k : s->list0) k = Promote(k);
  for (int& k : s->list1) k = Promote(k);
  for (int& k : s->bossList) k = Promote(k);
  // A leaderKind of 0 is left alone, although a 0 in one of the lists becomes 1.
  if (s->leaderKind != 0) s->leaderKind = Promote(s->leaderKind);
  // Integer division rounds the increase down: 10 waves become 12, while 3 stay 3.
  s->waveTotal += s->waveTotal / 4;
  s->sectionBase += s->sectionBase / 4;
  // The gate grows by half as well; time limit and intervals keep their values.
  s->gateHP += s->gateHP / 2;
  s->goldBudget += s->goldBudget / 2;
  s->clearGold += s->clearGold / 2;
  if (!s->name.empty()) s->name += " (hard)";
}

// Passing this check means the list fits its slots and each kind fits the single byte it is stored
// in.
bool CheckKinds(const std::vector<int>& kinds, size_t capacity, const char* what, std::string* error) {
  if (kinds.size() > capacity) {
    *error = std::string(what) + " has more entries than the record holds";
    return false;
  }
  for (int k : kinds) {
    if (k < 0 || k >= kEnemyKinds) {
      *error = std::string(what) + " names enemy kind " + std::to_string(k) + ", not in the enemy table";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadCampaign(const std::string& path, std::vector<StageSource>* stages, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot open";
    return false;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which the next test
  // catches.
  json root = json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    *error = path + ": not a JSON object";
    return false;
  }

  // "repeat" takes precedence, so a "stages" array beside it is ignored. The named file is looked
  // up from this source's own folder.
  if (root.contains("repeat")) {
    const std::filesystem::path base = std::filesystem::path(path).parent_path() / root["repeat"].get<std::string>();
    if (!ReadCampaign(base.string(), stages, error)) return false;
    // A repeat of a repeat hardens twice: a goldBudget of 100 becomes 150, then 225.
    for (StageSource& s : *stages) Harden(&s);
    return true;
  }

  if (!root.contains("stages") || !root["stages"].is_array()) {
    *error = path + ": no \"stages\" array";
    return false;
  }
  stages->clear();
  int i = 0;
  for (const json& j : root["stages"]) {
    StageSource s;
    // An empty error here is read as "not an object", so the caller should pass the string in
    // empty.
    if (!j.is_object() || !ReadStage(j, &s, error)) {
      *error = path + ": stage " + std::to_string(i) + ": " + (error->empty() ? "not an object" : *error);
      return false;
    }
    stages->push_back(s);
    ++i;
  }
  return true;
}

// The checks run before the layout because StageRecordBytes would let a long list spill into the
// next field. On failure, out is left untouched.
bool WriteStageRecord(const StageSource& s, Bytes* out, std::string* error) {
  if (!CheckKinds(s.list0, kStageList0Kinds, "list0", error) ||
      !CheckKinds(s.list1, kStageList1Kinds, "list1", error) ||
      !CheckKinds(s.bossList, kStageBossKinds, "bossList", error)) {
    return false;
  }
  if (s.leaderKind < 0 || s.leaderKind >= kEnemyKinds) {
    *error = "leaderKind is not in the enemy table";
    return false;
  }

  *out = StageRecordBytes(s);
  return true;
}
