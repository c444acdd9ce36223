// unit_hooks.cpp — the hooks through which the units reach the battle and
// the player, with do-nothing defaults so the units work without them, and
// the player's orders as the units read them.
#include "units/units.h"

namespace {

int NoValue(int, const _OBJECT*, int) { return 0; }
int NotInBase(const _AVATAR*, int) { return 0; }
_TOWER* NoStrike(int, _OBJECT*, int, _OBJECT*) { return nullptr; }
int NotBase(const _TOWER*) { return 0; }
int NoFog(const _AVATAR*) { return 0; }
void NoUnit(_UNIT*) {}
void NoConstUnit(const _UNIT*) {}
void Nothing() {}
float NoOrder() { return 0.0f; }
int NoPlaces() { return 0; }
void NoGauge(int, int, int, int, int, int, int) {}
void NoTroop(float, int) {}
void NoLeader(const _AVATAR*) {}
void NoPlacesBack(float) {}
void NoGold(int) {}
int NoDrop(int, int, int, int, int) { return -1; }
void NoCollect(const _OBJECT*, int) {}

UnitHooks hooks{
    NoValue, NotInBase, NoStrike, NotBase, NoFog,
    NoUnit,  Nothing,   NoUnit,   Nothing, Nothing, NoOrder, NoOrder, NoConstUnit, Nothing, NoPlaces, NoGauge,
    Nothing, NoUnit,    Nothing,  NoTroop, NoLeader, Nothing, Nothing, NoUnit, Nothing, NoUnit, Nothing, Nothing,
    NoPlacesBack, NoGold, NoDrop, NoCollect,
};

const OrdersContext kNoOrders{};
const OrdersContext* orders = &kNoOrders;

}  // namespace

const UnitHooks& UnitHk() { return hooks; }

void SetUnitHooks(const UnitHooks& h) { hooks = h; }

const OrdersContext& Orders() { return *orders; }

void SetOrdersContext(const OrdersContext* o) { orders = o != nullptr ? o : &kNoOrders; }
