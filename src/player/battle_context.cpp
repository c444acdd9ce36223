// battle_context.cpp — the battle as the player sees it, with do-nothing
// hooks until the battle registers its own.
#include "player/battle_context.h"

namespace {

const BattleContext kNoBattle{};
// Holds the address, not a copy, so later changes to the registered record show through Battle();
// that record must outlive its registration.
const BattleContext* battle = &kNoBattle;

BattleHooks hooks{
    .stageGateHP = [] { return 0; },
    .stageFlagKinds = [] { return 0; },
    .lessonHoldsBattle = [] { return 0; },
    .makeStageLeaders = [] {},
    .markEntranceDone = [] {},
    .setChampionAtHome = [](bool) {},
    .setFlagPick = [](uint8_t, int32_t) {},
    .setFlagBarOpen = [](uint8_t) {},
    .raiseGateAlarm = [](int32_t) {},
    .setGateSums = [](float, float, float, float) {},
    .setTroopLimit = [](int32_t) {},
    .addTroopPlaces = [](int32_t) {},
    .returnTroopPlaces = [](int32_t, int32_t) {},
    .takeTroopRoom = [](float) {},
    .startTroopCooldown = [](int, int32_t) {},
    .clearTroopState = [] {},
    .noteChampionDown = [] {},
    .noteChampionUp = [] {},
    .stopCamFollow = [] {},
    .setCastLock = [](int32_t) {},
    .startSkillCooldown = [](int, int32_t, int32_t) {},
};

}  // namespace

const BattleContext& Battle() { return *battle; }

void SetBattleContext(const BattleContext* b) { battle = b != nullptr ? b : &kNoBattle; }

const BattleHooks& BattleHk() { return hooks; }

// The whole table is overwritten: a hook left null in h replaces its do-nothing default instead of
// falling back to it.
void SetBattleHooks(const BattleHooks& h) { hooks = h; }
