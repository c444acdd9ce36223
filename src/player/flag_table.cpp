// flag_table.cpp — the flag table: every kind of structure with its picture,
// value, interval, range, life and price, and the information box's texts.
#include <cstdio>

#include "player/flags.h"
#include "resources/resources.h"

// clang-format off
const TowerRow dbTower[kTowerRows] = {
    // type  sprite value interval range  hp     spirit gold  name
    {0,      103,   0,    0,       64,    100,   0,     0,    "Spot"},
    {1,      118,   20,   5,       240,   1000,  50,    0,    "Zuruza Gate"},
    {2,      96,    1,    1,       48,    200,   0,     50,   "Command flag lv1"},
    {2,      96,    4,    1,       48,    300,   0,     180,  "Command flag lv2"},
    {2,      96,    8,    1,       48,    400,   0,     360,  "Command flag lv3"},
    {3,      111,   5,    1,       72,    200,   0,     50,   "Heal flag lv1"},
    {3,      111,   25,   1,       72,    300,   0,     220,  "Heal flag lv2"},
    {3,      111,   50,   1,       72,    400,   0,     450,  "Heal flag lv3"},
    {4,      121,   2,    1,       240,   200,   0,     50,   "Spirit flag lv1"},
    {4,      121,   5,    1,       240,   300,   0,     100,  "Spirit flag lv2"},
    {4,      121,   10,   1,       240,   400,   0,     180,  "Spirit flag lv3"},
    {5,      107,   0,    1,       240,   1000,  0,     100,  "Defense flag lv1"},
    {5,      107,   0,    1,       240,   5000,  0,     250,  "Defense flag lv2"},
    {5,      107,   0,    1,       240,   10000, 0,     500,  "Defense flag lv3"},
    {7,      96,    20,   3,       240,   100,   150,   0,    ""},
    {7,      96,    20,   3,       240,   100,   0,     800,  ""},
    {8,      96,    20,   8,       240,   100,   150,   0,    ""},
    {8,      96,    20,   8,       240,   100,   0,     800,  ""},
    {9,      96,    20,   1,       240,   100,   150,   0,    ""},
    {9,      96,    20,   1,       240,   100,   0,     8200, ""},
    {1,      122,   20,   5,       240,   1000,  50,    0,    ""},
    {1,      7,     5,    5,       320,   500,   0,     0,    ""},
    {6,      7,     10,   3,       320,   300,   0,     0,    ""},
    {7,      120,   10,   3,       320,   300,   0,     0,    ""},
    {8,      101,   10,   8,       320,   300,   0,     0,    ""},
    {9,      102,   10,   1,       320,   300,   0,     0,    ""},
    {10,     97,    0,    1,       64,    100,   0,     0,    ""},
    {10,     125,   4,    1,       64,    1,     0,     0,    ""},
};
// clang-format on

namespace {

constexpr int kDescTypes = 9;

// Information box texts by type; types beyond the list have none.
constexpr const char* kTowerDesc[kDescTypes] = {
    "Tower Spot",
    "Increases command skills.\n +%d Troops.\n %d life",
    "Increases command skills.\n +%d Troops.\n %d life",
    "Heals the Champion.\n +%d HP per 1 sec.\n %d life",
    "Charges spirit power.\n +%d SP per 1 sec.\n %d life",
    "Powerful defense.\n %d life",
    "Attack Fire ball. %d damage.\n%d life",
    "Attack Ice ball. Prizen Enemy.\n%d life",
    "Attack Poison ball. %d damage.\n%d life",
};

bool IsTableRow(int row) { return row >= 0 && row < kTowerRows; }

// Types whose text shows the value before the life; the others show the
// life alone.
bool ShowsValue(int type) {
  return type == TOWER_GATE || type == TOWER_COMMAND || type == TOWER_HEAL || type == TOWER_SPIRIT || type == TOWER_FIRE ||
         type == TOWER_POISON;
}

// Writes text with its "%d" markers replaced in order by the numbers given;
// the text is never used as a format string.
int FillNumbers(char* out, int cap, const char* text, const int* numbers, int count) {
  if (out == nullptr || cap <= 0) return 0;
  int n = 0;
  int used = 0;
  for (const char* p = text; *p != '\0' && n < cap - 1; ++p) {
    if (p[0] == '%' && p[1] == 'd') {
      const int value = used < count ? numbers[used] : 0;
      ++used;
      char digits[16];
      const int len = std::snprintf(digits, sizeof(digits), "%d", value);
      for (int i = 0; i < len && n < cap - 1; ++i) out[n++] = digits[i];
      ++p;
      continue;
    }
    out[n++] = *p;
  }
  out[n] = '\0';
  return n;
}

}  // namespace

int GetTowerDBSprite(int row) { return IsTableRow(row) ? dbTower[row].sprite : 0; }
int GetTowerDBGold(int row) { return IsTableRow(row) ? dbTower[row].gold : 0; }
const char* GetTowerDBName(int row) { return IsTableRow(row) ? dbTower[row].name : ""; }

/*
==============
GetTowerDBDesc

The translated description of a row's type with its value and life.
==============
*/
int GetTowerDBDesc(int row, char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  out[0] = '\0';
  if (!IsTableRow(row)) return 0;
  const TowerRow& r = dbTower[row];
  if (r.type < 0 || r.type >= kDescTypes) return 0;

  const char* text = GetLocalString(kTowerDesc[r.type]);
  int numbers[2] = {r.hp, 0};
  int count = 1;
  if (ShowsValue(r.type)) {
    numbers[0] = r.value;
    numbers[1] = r.hp;
    count = 2;
  }
  return FillNumbers(out, cap, text, numbers, count);
}
