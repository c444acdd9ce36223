// champion_skills.cpp — the champion's sixteen skills as the champion menu
// lists them: price of the first level, price step, and the text keys of the
// name and the two descriptions. Rows 0-3 are the passive stats, 4-15 the
// active skills; rows 16-31 stay empty.
#include "magic/skill.h"

// clang-format off
const ChamSkillRow dbChamSkill[kChamSkillRows] = {
  {100, 150, "Health", "Increases health.\n+%d HP", "+%d HP"},
  {200, 150, "Attack", "Increases attack damage.\n+%d ATT", "+%d ATT"},
  {500, 150, "Spirit Power", "Increases maximum spirit.\n+%d SP", "+%d SP"},
  {200, 350, "Troop Commander", "Increases number of troops that can be called forth into battle.\n+1 Troop", "+%d Troop(s)."},
  {150, 50, "Sword Blast", "Attacks target with strong sword swing.\nAttack %d", "Next Level: Attack %d"},
  {150, 50, "Throw Spear", "Throws a spear at the target.\nAttack %d", "Next Level: Attack %d"},
  {150, 50, "Shield Bash", "Pushes the enemy back.\nAttack %d", "Next Level: Attack %d"},
  {150, 50, "Shoes of Zephyrus", "Increases attack and movement speed.\nSpeed +%d, %d seconds", "Next Level: Speed +%d, %d seconds"},
  {550, 60, "Multiple Stab", "Stabs with sword several times.\nAttack %d", "Next Level: Attack %d"},
  {550, 60, "Heart Seeking Spear", "Throws a spear with great force to pierce targets.\nAttack %d", "Next Level: Attack %d"},
  {550, 60, "Stun", "Hits and stuns target with a shield.\nAttack %d", "Next Level: Attack %d"},
  {550, 60, "Celestial Protection", "Restores health for a certain period of time.\nHealth +%d, %d seconds", "Next Level: Health +%d, %d seconds"},
  {950, 80, "Whirlwind", "Spins around and attacks nearby targets.\nAttack %d, %d seconds", "Next Level: Attack %d, %d seconds"},
  {950, 80, "Fire Spear", "Shoots a spear from the sky and burns surrounding area.\nAttack %d", "Next Level: Attack %d"},
  {950, 80, "Typhoon", "Blows targets away with a powerful storm attack.\nAttack %d", "Next Level: Attack %d"},
  {950, 80, "War Cry", "Temporarily increases attack damage.\nAttack x%d%%, %d seconds.", "Next Level: Attack x%d%%, %d seconds."},
};
// clang-format on
