// unit_tables_test.cpp — loading the champion/troop and enemy tables, the
// stats a body gets from its row and level, and the menus' getters.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "battle/battle.h"
#include "progress/progress.h"
#include "support/test_log.h"
#include "unit_fixture.h"
#include "units/units.h"

namespace {

// Checks the path from table files on disk to the numbers a unit fights with. The fixture leaves
// both tables loaded, so some tests read or edit rows of the globals dbHeros and dbEnemy directly,
// while others write a small table file and load it over them. Getters, UpdateAvtSt and MakeUnit
// are then asked what they make of those rows. Where log lines are counted after a reload, the
// captured log is cleared just before the load, so that earlier lines are not counted.
class UnitTablesTest : public UnitTest {};

TEST_F(UnitTablesTest, LoadsEveryRowOfBothFiles) {
  EXPECT_EQ(HeroNum, 15);
  EXPECT_EQ(UnitNum, 42);
  EXPECT_EQ(dbHeros[3].range, 60);
  EXPECT_EQ(dbEnemy[5].motion, 105);
  EXPECT_STREQ(dbHeros[2].nameKey, "Troop name 2");
}

TEST_F(UnitTablesTest, KeepsOnlySixtyFourRowsAndAMissingFileLeavesTheTableEmpty) {
  std::vector<Bytes> many;
  // 70 rows exceed the 64 the table keeps; the modulo holds the fixture's row number within 0..39,
  // so row 40 repeats row 0.
  for (int k = 0; k < 70; ++k) many.push_back(FixtureEnemyRow(k % 40));
  WriteData("many.mot", TableMot(many, kEnemyRowBytes));
  EXPECT_EQ(LoadEnemyTable("many.mot"), kMaxTableRows);

  // The fixture had 15 champion rows loaded, so the zero count shows that a failed load drops the
  // old rows instead of leaving them usable.
  EXPECT_EQ(LoadHeroTable("no-such-table.mot"), 0);
  EXPECT_EQ(HeroNum, 0);
  EXPECT_EQ(MakeUnit(kTeamPlayer, 0, 200, 266, 0, 0, 0), kNoUnit) << "an empty table refuses every kind";
}

// One getter result and its expected value. Both are floats so that integer and float getters fit
// one list; the integer ones are cast where the case is built.
struct LevelCase {
  const char* what;
  float got;
  float want;
};

TEST_F(UnitTablesTest, StatsByLevel) {
  // These edits must come before the array below: its initialisers call the getters at once, so a
  // later change to a row would not reach the stored results.
  dbHeros[0].gold = 200;
  gm.troopLevel[0] = 3;
  dbHeros[1].attSpdBase = 12;
  dbHeros[2].mp = 100;
  dbEnemy[0].hp = 200;
  const LevelCase cases[] = {
      {"upgrade price at level 3", static_cast<float>(GetTroopGold(0)), 350.0f},
      {"attack speed 12 at level 5", GetHeroAttSpd(1, 5), 11.0f},
      {"spirit 100 at level 2", GetHeroMaxMP(2, 2), 113.0f},
      {"health at level 1 and 0", GetHeroMaxHP(4, 0), 100.0f},
      {"health at level 4", GetHeroMaxHP(4, 4), 130.0f},
      {"attack at level 3 (tenths)", GetHeroAtt(4, 3), 12.0f},
      {"defence creeps by tenths", GetHeroDef(4, 11), 2.0f},
      {"spirit regained at level 5", GetHeroAddMP(4, 5), 1.0f},
      {"shown range", static_cast<float>(GetHeroRange(3)), 1.0f},
      {"enemy health shown for level 3", static_cast<float>(GetEnemyMaxHP(0, 3)), 275.0f},
      {"enemy attack shown for level 2", static_cast<float>(GetEnemyAtt(0, 2)), 14.0f},
      {"enemy range is at least 1", static_cast<float>(GetEnemyRange(0)), 1.0f},
  };
  for (const LevelCase& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
  // The second argument picks the stat: 0 gives the same 275 as GetEnemyMaxHP(0, 3), and the
  // unknown selector 7 gives 0.
  EXPECT_EQ(GetEnemyState(0, 0, 3), 275);
  EXPECT_EQ(GetEnemyState(0, 7, 3), 0);
}

TEST_F(UnitTablesTest, PrerequisitesAndTextKeys) {
  EXPECT_STREQ(GetPreTroopName(2), "None");
  // Kind 6 needs kind 2, four rows back, while kind 2 needs nothing and gets the text "None"
  // rather than a null pointer.
  EXPECT_STREQ(GetPreTroopName(6), "Troop name 2");
  EXPECT_EQ(GetPreTroopLevel(3), 0);
  EXPECT_EQ(GetPreTroopLevel(4), 6);
  EXPECT_EQ(GetTroopMaxLevel(-1), 0);
  EXPECT_EQ(GetTroopLevel(-1), 0);
  EXPECT_STREQ(GetEnemyName(7), "Enemy name 7");
  EXPECT_STREQ(GetEnemyString(39), "Enemy info 39");
  EXPECT_STREQ(GetHeroString(11), "Troop11");
}

TEST_F(UnitTablesTest, BattleStatsOfAnEnemyGrowByATenthOfItsHealthPerLevel) {
  _AVATAR a{};
  a.team = kTeamEnemy;
  // The team must be set before this call, because it decides which table the kind indexes: kind 0
  // here is a row of dbEnemy, and kind 9 below a row of dbHeros. The arguments after the body are
  // level, then kind.
  UpdateAvtSt(&a, 3, 0);
  // 240 fits a base of 200 with two steps of 20, since level 1 adds nothing. The screen getters
  // use another formula, so the two cannot stand in for each other.
  EXPECT_FLOAT_EQ(a.maxHp, 240.0f) << "the information screen shows 275 for the same level";
  EXPECT_FLOAT_EQ(a.hp, 240.0f);
  EXPECT_FLOAT_EQ(a.attMin, 14.0f);
  EXPECT_FLOAT_EQ(a.attMax, 14.0f);
  EXPECT_FLOAT_EQ(a.range, 40.0f);
  EXPECT_EQ(a.goldDrop, 1);

  _AVATAR p{};
  p.team = kTeamPlayer;
  UpdateAvtSt(&p, 2, 9);
  EXPECT_EQ(p.unitClass, 1);
  EXPECT_FLOAT_EQ(p.maxHp, 110.0f);
  EXPECT_FLOAT_EQ(p.maxMp, 113.0f);
  EXPECT_FLOAT_EQ(p.attMax, 11.0f);
  EXPECT_EQ(p.goldDrop, 200) << "the row's gold";

  _AVATAR none{};
  // Kind -1 has no row in either table; the body still gets fixed fallback stats instead of a read
  // before the array.
  UpdateAvtSt(&none, 1, -1);
  EXPECT_FLOAT_EQ(none.maxHp, 50.0f);
  EXPECT_FLOAT_EQ(none.range, 24.0f);
}

TEST_F(UnitTablesTest, PreloadSkipsEmptyEntriesAndLogsABadKindOnce) {
  stBattle.stage.list0[0] = 3;
  // Kinds 90 and 91 both lie past the 42 enemy rows, yet the test expects one log line for the
  // whole preload, not one for each.
  stBattle.stage.list0[1] = 90;
  stBattle.stage.list1[0] = 91;
  stBattle.stage.bossList[0] = 39;
  LoadHeroAvtMot();
  int loaded = 0;
  for (const _AVTMOT& rec : AvtMotDB) loaded += rec.inUse ? 1 : 0;
  // The sum of 7 leaves no room for records from list entries the test does not set; a 0 there is
  // not taken as a request for enemy kind 0.
  EXPECT_EQ(loaded, 5 + 2) << "troop rows 0-4, enemy kinds 3 and 39";
  EXPECT_EQ(LogLinesWith("asset error"), 1);
}

// A damaged or modded table: a row holding a value the battle cannot use is
// refused with one line naming the file, the row and the field, and plays
// as a kind that cannot be created; the rows around it load as written.
TEST_F(UnitTablesTest, ARowWithAValueOutOfRangeIsRefused) {
  struct Case {
    bool hero;
    const char* field;
    size_t offset;
    int32_t value;
    bool kept;
  };
// Each macro expands to three initialisers: the table, the field's name as the log prints it, and
// its byte offset. The enemy formation case is written out by hand because its log name differs
// from the member, extra.
#define H(f) true, #f, offsetof(HeroRow, f)
#define E(f) false, #f, offsetof(EnemyRow, f)
  const Case cases[] = {
      {H(motion), -7, false},
      {H(motion), 100000, false},
      {H(pictureShift), INT32_MAX, false},
      {H(pictureShift), -320, true},
      {H(unitClass), 6, false},
      {H(hpBase), INT32_MAX, false},
      {H(hpBase), 1000000, true},
      {H(hpPerLevel), -1, false},
      {H(attBase), INT32_MIN, false},
      {H(attGrowth), 100001, false},
      {H(defBase), -1, false},
      {H(range), 2001, false},
      {H(attSpdBase), -1, false},
      {H(speed), 65, false},
      {H(gold), INT32_MAX, false},
      {H(mp), -1, false},
      {H(delay), 3601, false},
      {H(skillBase), -1, false},
      {H(extra), INT32_MIN, true},   // copied, never read
      {E(motion), -7, false},
      {E(pictureShift), 321, false},
      {E(goldDrop), INT32_MAX, false},
      {E(unitClass), -1, false},
      {E(hp), -1, false},
      {E(range), INT32_MIN, false},
      {E(att), INT32_MAX, false},
      {E(attSpd), 1001, false},
      {E(speed), -1, false},
      {E(skillBase), -2, false},
      {E(skillBase), -1, true},
      {false, "formation", offsetof(EnemyRow, extra), -1, false},
      {E(deathSound), 10000, false},
      {E(hurtSound), -1, false},
      {E(rank), INT32_MAX, true},   // a rank past its family's is only never matched
  };
#undef H
#undef E
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hero ? "hero " : "enemy ") + c.field + " " + std::to_string(c.value));
    std::vector<Bytes> rows;
    for (int k = 0; k < 4; ++k) rows.push_back(c.hero ? FixtureHeroRow(k) : FixtureEnemyRow(k));
    // The offset comes from the struct but is applied to the file's bytes, so this relies on the
    // two layouts matching. Copying bytes avoids an unaligned int write.
    std::memcpy(rows[2].data() + c.offset, &c.value, sizeof(c.value));
    WriteData("t.mot", TableMot(rows, c.hero ? kHeroRowBytes : kEnemyRowBytes));
    ClearCapturedLog();

    const int loaded = c.hero ? LoadHeroTable("t.mot") : LoadEnemyTable("t.mot");
    // A refused row still counts and keeps its place. Dropping it would shift row 3 to kind 2, and
    // stages refer to kinds by number.
    EXPECT_EQ(loaded, 4);
    EXPECT_EQ(LogLinesWith("refused"), c.kept ? 0 : 1);
    const int team = c.hero ? kTeamPlayer : kTeamEnemy;
    EXPECT_NE(MakeUnit(team, 3, 100, 266, 0, 0, 0), kNoUnit) << "the next row loads as written";
    if (c.kept) continue;
    // The space after the field name ends the match, so a message about attSpd cannot satisfy the
    // case for att.
    EXPECT_EQ(LogLinesWith(std::string("table t.mot: row 2 refused: ") + c.field + " "), 1);
    EXPECT_EQ(MakeUnit(team, 2, 100, 266, 0, 0, 0), kNoUnit) << "a refused row is a kind that cannot be made";
    const uint8_t* row = c.hero ? reinterpret_cast<const uint8_t*>(&dbHeros[2]) : reinterpret_cast<const uint8_t*>(&dbEnemy[2]);
    EXPECT_EQ(row[0], 0);
  }
}

TEST_F(UnitTablesTest, ARowWithABrokenFlagOrNameKeyIsRefused) {
  std::vector<Bytes> rows = {FixtureHeroRow(0), FixtureHeroRow(1), FixtureHeroRow(2)};
  rows[1][0] = 2;                                       // neither enabled nor disabled
  std::memset(rows[2].data() + 1, 'x', 95);             // a name key with no end
  // Fills bytes 1 to 95, the whole name field, leaving no terminating zero for a string read to
  // stop at.
  WriteData("t.mot", TableMot(rows, kHeroRowBytes));
  ClearCapturedLog();
  EXPECT_EQ(LoadHeroTable("t.mot"), 3);
  EXPECT_EQ(LogLinesWith("row 1 refused: enabled 2"), 1);
  EXPECT_EQ(LogLinesWith("row 2 refused: nameKey"), 1);
  EXPECT_STREQ(GetTroopName(2), "") << "the name of a refused row is empty, not read past its field";
  EXPECT_STREQ(dbHeros[0].nameKey, "Troop name 0");
}

}  // namespace

namespace {

// The rules follow the family column, not the kind's number: a table that
// moves the barricades elsewhere, or has no families at all, is obeyed.
TEST_F(UnitTablesTest, EnemyFamiliesComeFromTheRows) {
  std::vector<Bytes> rows;
  // All six rows start as copies of one row, so any difference in the results below comes from the
  // family and rank written over them.
  for (int k = 0; k < 6; ++k) rows.push_back(FixtureEnemyRow(0));
  // Writes into the raw file row: the family code sits at byte 60 and the rank at byte 100.
  auto put = [&rows](int kind, int32_t family, int32_t rank) {
    PutI32(&rows[static_cast<size_t>(kind)], 60, family);
    PutI32(&rows[static_cast<size_t>(kind)], 100, rank);
  };
  put(0, 0, kNoRank);
  put(1, static_cast<int32_t>(EnemyFamily::Barricade), 2);
  put(2, static_cast<int32_t>(EnemyFamily::Under), 0);
  put(3, 99, 1);   // a code this game does not know
  put(4, static_cast<int32_t>(EnemyFamily::Soldier), 2);
  put(5, static_cast<int32_t>(EnemyFamily::Barricade), 0);
  WriteData("families.mot", TableMot(rows, kEnemyRowBytes));
  ClearCapturedLog();
  ASSERT_EQ(LoadEnemyTable("families.mot"), 6);

  EXPECT_EQ(GetEnemyFamily(0), EnemyFamily::None);
  EXPECT_TRUE(IsFamilyRank(1, EnemyFamily::Barricade, 2));
  EXPECT_EQ(GetEnemyFamily(3), EnemyFamily::None) << "an unknown code gives no special rules";
  // The file gave this row rank 1, but the rank is dropped along with the unknown family, so no
  // rank is left without a family.
  EXPECT_EQ(GetEnemyRank(3), kNoRank);
  EXPECT_TRUE(CapturedLogHas("unknown family code 99"));
  EXPECT_EQ(GetEnemyFamily(6), EnemyFamily::None) << "a kind beyond the table";
  EXPECT_EQ(GetEnemyFamily(-1), EnemyFamily::None);
  EXPECT_EQ(FindEnemyKind(EnemyFamily::Soldier, 2), 4);
  EXPECT_EQ(FindEnemyKind(EnemyFamily::Barricade, 0), 5);
  EXPECT_EQ(FindEnemyKind(EnemyFamily::Wolf, 0), -1);
  // Kind 0 does report None as its family, yet IsFamily answers false; compare GetEnemyFamily with
  // None to find plain kinds.
  EXPECT_FALSE(IsFamily(0, EnemyFamily::None)) << "None is no family to belong to";

  const int plain = MakeUnit(kTeamEnemy, 0, 900, 266, 40, 0, 0);
  const int cart = MakeUnit(kTeamEnemy, 1, 900, 266, 80, 0, 0);
  const int burrower = MakeUnit(kTeamEnemy, 2, 900, 266, 120, 0, 0);
  // Stops the test if a unit was refused, before its result is used as an index into stUnit.
  ASSERT_GE(plain, 0);
  ASSERT_GE(cart, 0);
  ASSERT_GE(burrower, 0);
  EXPECT_EQ(stUnit[plain].barricade, 0);
  EXPECT_EQ(stUnit[plain].underground, 0);
  EXPECT_EQ(stUnit[cart].barricade, 1);
  EXPECT_EQ(stUnit[burrower].underground, 1);
}

}  // namespace
