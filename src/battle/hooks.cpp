// hooks.cpp — the battle handing the layers below it (the player among them)
// what they read of the battle and the functions they call above themselves.
#include <cmath>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "battle/fog.h"
#include "battle/hud.h"
#include "effects/effects.h"
#include "items/items.h"
#include "magic/magic.h"
#include "player/army.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "player/towers.h"
#include "units/units.h"

namespace {

// The team test comes first, so a body on another side gives -1 even if its kind falls in the
// barricade family. Since -1 stands for "no barricade", callers must test for it before using the
// result as a rank.
int BarricadeRank(const _AVATAR* a) {
  return a->team == kTeamEnemy && IsFamily(a->kind, EnemyFamily::Barricade) ? GetEnemyRank(a->kind) : -1;
}

void RegisterAvatarHooks() {
  AvatarHooks h{};
  h.setFX = SetFX;
  h.setFXData = SetFXData;
  h.setFXLive = SetFXLive;
  h.getFXLive = GetFXLive;
  h.drawFX = DrawFX;
  h.setUIFX = SetUIFX;
  h.setAvtUIFX = SetAvtUIFX;
  h.playSoundAt = PlayFXSoundRound;
  h.makeMagic = MakeAvtMagic;
  h.searchAttackAvt = SearchAttackUnitAvt;
  h.closeStructure = GetCloseTower;
  h.championAvt = GetChampionAvt;
  h.pictureShift = GetUnitPictureShift;
  h.barricadeRank = BarricadeRank;
  SetAvatarHooks(h);
}

// --- what the battle counts of the units -----------------------------------

int Whole(float v) { return static_cast<int>(std::trunc(v)); }

// Starts a fresh tally that EnemyCounted, AllyCounted, TroopCounted and LeaderSeen then fill, so
// these fields are only partial until the count ends. The leaderUnit pointer and the running
// totals, such as enemiesMade and leadersKilled, are left alone. Clearing heroOnField lets a
// hero's troop slot cool down again once the hero is no longer counted.
void BeginCount() {
  stBattle.liveEnemies = 0;
  stBattle.liveAllies = 0;
  stBattle.troopsInUse = 0.0f;
  stBattle.leadersHP = 0;
  stBattle.leadersMaxHP = 0;
  for (uint8_t& flag : stBattle.heroOnField) flag = 0;
}

void EnemyCounted(_UNIT* u) {
  ++stBattle.liveEnemies;
  if (u->isBoss) stBattle.leaderUnit = u;
}

void AllyCounted() { ++stBattle.liveAllies; }

// The places are added whatever the kind. A heroKind outside 0 to kHeroKinds - 1 only skips the
// flag, which keeps the write inside heroOnField.
void TroopCounted(float places, int heroKind) {
  stBattle.troopsInUse += places;
  if (heroKind >= 0 && heroKind < kHeroKinds) stBattle.heroOnField[heroKind] = 1;
}

// With several leaders, the single-leader fields hold the last one seen while the sums cover them
// all. Leaders at 120.7 of 200 and 50.2 of 100 give leadersHP 170, leadersMaxHP 300 and leaderHP
// 50, because each value is cut to a whole number before it is added.
void LeaderSeen(const _AVATAR* a) {
  stBattle.leaderKindAlive = a->kind;
  stBattle.leaderHP = Whole(a->hp);
  stBattle.leaderMaxHP = Whole(a->maxHp);
  stBattle.leadersHP += Whole(a->hp);
  stBattle.leadersMaxHP += Whole(a->maxHp);
}

// A zero here also keeps IsBattleGameOver from calling a Champion battle lost when timeLeft runs
// out, as that test needs leaderHP of at least 1.
void LeaderGone() { stBattle.leaderHP = 0; }

void LeaderKilled() { ++stBattle.leadersKilled; }

void EnemyMade(_UNIT* u) {
  ++stBattle.enemiesMade;
  if (u->isBoss) stBattle.leaderUnit = u;
}

// The two counters follow separate conditions. On a floor without a boss, floorEnemiesLeft alone
// decides when the floor is won.
void EnemyRemoved() {
  if (stBattle.championMode) --stBattle.sectionLeft;
  if (stBattle.mode == Infinity) --stBattle.floorEnemiesLeft;
}

// Both references go as the unit is freed, otherwise leaderUnit would go on pointing at a record
// that no longer holds the leader.
void UnitFreed(_UNIT* u) {
  ForgetPlayerUnit(u);
  if (stBattle.leaderUnit == u) stBattle.leaderUnit = nullptr;
}

void ChampionKill() { ++stBattle.championKills; }

// In Infinity mode coming back does not save the run: FloorLost makes IsBattleGameOver return
// true.
void ChampionRevived() {
  if (stBattle.mode == Infinity) {
    stBattle.floorState = FloorLost;
  } else {
    stBattle.championDown = 0;
  }
}

void TroopLost(float places) {
  stBattle.troopRoom += places;
  // Returned places never lift the room above the limit: with a limit of 20 and room 18.5, losing
  // a troop of 3 places gives 21.5, which is cut to 20.
  if (stBattle.troopRoom > static_cast<float>(stBattle.troopLimit)) {
    stBattle.troopRoom = static_cast<float>(stBattle.troopLimit);
  }
  ++stBattle.troopsLost;
}

void DropGoldSpent(int n) {
  // PlayBattleSec sets this allowance back to 20 every 60 seconds of play; goldBudget is not part
  // of that refill.
  stBattle.dropAllowance -= n;
  stBattle.goldBudget -= n;
}

// --- what the units ask of the structures and the player --------------------

int CloseStructureValue(int side, const _OBJECT* obj, int range) {
  const _TOWER* t = GetCloseTowerRecord(side, obj, range);
  // Zero covers both no structure in range and a structure whose value is 0.
  return t != nullptr ? t->db.value : 0;
}

void RegisterUnitHooks() {
  UnitHooks h{};
  h.closeStructureValue = CloseStructureValue;
  h.inBaseStructure = CheckInBaseTower;
  h.strikeStructure = CheckColTowerCol;
  h.isBaseStructure = IsBaseTower;
  h.inFog = CheckFog;
  h.championDecision = AI_Player;
  h.placeChampion = SetPlayer;
  h.nameChampion = NamePlayerChampion;
  h.dropTarget = DelPlayerTar;
  h.stopWalk = StopPlayerWalk;
  h.orderX = GetPlayerTarX;
  h.orderZ = GetPlayerTarZ;
  h.enemyGone = ForgetPlayerEnemy;
  h.skillTargetDone = ClearPlayerSkillTarget;
  h.troopPlaces = GetTroopLimit;
  h.drawGauge = DrawBattleUIBar;
  h.beginCount = BeginCount;
  h.enemyCounted = EnemyCounted;
  h.allyCounted = AllyCounted;
  h.troopCounted = TroopCounted;
  h.leaderSeen = LeaderSeen;
  h.leaderGone = LeaderGone;
  h.leaderKilled = LeaderKilled;
  h.enemyMade = EnemyMade;
  h.enemyRemoved = EnemyRemoved;
  h.unitFreed = UnitFreed;
  h.championKill = ChampionKill;
  h.championRevived = ChampionRevived;
  h.troopLost = TroopLost;
  h.dropGoldSpent = DropGoldSpent;
  h.makeDrop = MakeDropItem;
  h.collectDrops = GetDropItem;
  SetUnitHooks(h);
}

// --- what the items give the player and ask of the battle -----------------

constexpr int kGoldShowFrames = 24;

void GoldPicked(int amount) {
  stBattle.goldPicked += amount;
  AddGold(amount);
  // Set rather than added, so pickups in quick succession restart the 24 frames instead of piling
  // them up.
  g_hud.goldShowFrames = kGoldShowFrames;
}

void SpiritPicked(int amount) {
  stBattle.spiritPicked += amount;
  AddPlayerMP(static_cast<float>(amount));
}

// Holds only from the clearing of a floor until IsFloorCleared moves the state on to FloorExit,
// when the champion nears the right end.
int RewardsCalledHome() { return stBattle.mode == Infinity && stBattle.floorState == FloorCleared ? 1 : 0; }

void CallTroopsByItem(int kind) { StartTroops(kind, -1); }

void DropChampionOrders() {
  DelPlayerMovTar();
  DelPlayerTar();
}

void RegisterItemHooks() {
  // Starts from the table ItemHk returns, not an empty one as the other registrations do, so
  // entries not assigned below keep their values.
  ItemHooks h = ItemHk();
  h.addGold = AddGold;
  h.goldPicked = GoldPicked;
  h.spiritPicked = SpiritPicked;
  h.floorCleared = RewardsCalledHome;
  h.revivePlayer = RevivalPlayer;
  h.callTroops = CallTroopsByItem;
  h.dropOrders = DropChampionOrders;
  SetItemHooks(h);
}

// --- what the player reads and asks of the battle ---------------------------

int StageGateHP() { return stBattle.stage.gateHP; }

int StageFlagKinds() { return stBattle.stage.enemyFlagKinds; }

void RegisterPlayerHooks() {
  BattleHooks h{};
  h.stageGateHP = StageGateHP;
  h.stageFlagKinds = StageFlagKinds;
  h.lessonHoldsBattle = LessonHoldsBattle;
  h.makeStageLeaders = MakeStageLeaders;
  h.markEntranceDone = MarkEntranceDone;
  h.setChampionAtHome = SetChampionAtHome;
  h.setFlagPick = SetFlagPick;
  h.setFlagBarOpen = SetFlagBarOpen;
  h.raiseGateAlarm = RaiseGateAlarm;
  h.setGateSums = SetGateSums;
  h.setTroopLimit = SetTroopLimit;
  h.addTroopPlaces = AddTroopPlaces;
  h.returnTroopPlaces = ReturnTroopPlaces;
  h.takeTroopRoom = TakeTroopRoom;
  h.startTroopCooldown = StartTroopCooldown;
  h.clearTroopState = ClearTroopState;
  h.noteChampionDown = NoteChampionDown;
  h.noteChampionUp = NoteChampionUp;
  h.stopCamFollow = StopCamFollow;
  h.setCastLock = SetCastLock;
  h.startSkillCooldown = StartSkillCooldown;
  SetBattleHooks(h);
}

}  // namespace

/*
==============
RegisterBattleHooks
==============
*/
void RegisterBattleHooks() {
  SetFieldContext(&stBattle);
  SetBattleContext(&stBattle);
  SetOrdersContext(&pm);
  RegisterAvatarHooks();
  RegisterUnitHooks();
  RegisterItemHooks();
  RegisterPlayerHooks();
}
