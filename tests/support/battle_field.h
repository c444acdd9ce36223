// battle_field.h — a cleared battle record on a plain field for the tests
// that place bodies by hand: the ground line at 266 with a band 240 deep,
// and the lanes, the columns and the frontier each fixture asks for.
#pragma once

struct TestField {
  int fieldTop = 0;       // 0 leaves the record's top unset
  int fieldDepth = 240;
  int frontier = 0;
  int baseZone = 128;
  int colWidth = 48;
  int laneHeight = 0;
  int mapW = 2000;
};

// `stBattle` cleared and given the field; swTY, swTH and swMapW to match.
void ResetBattleField(const TestField& field);

// One play-screen frame as the game runs it (logic, picture, end test) with
// the battle's one-second and 0.2-second beats on their frames; an alarm is
// tapped away as a player would. Frame numbers count from 1.
void PlayBattleFrame(long frame);
