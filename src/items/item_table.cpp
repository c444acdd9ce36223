// item_table.cpp — the item table and the four reward tables, fixed in the
// program. Item ids are row numbers; rows 20..31 hold no item.
#include <iterator>

#include "items/items.h"

namespace {
// The one %d in these texts receives the row's value when GetItemInfo formats them, so a
// replacement text must keep a single integer placeholder.
constexpr const char* kHeal = "Heal champion. HP + %d";
constexpr const char* kSpirit = "Charge spirit power. SP +%d";
// The value shown as seconds is also what ApplyItem stores in immuneSec, so text and effect come
// from one number: row 8 gives 180.
constexpr const char* kAntidote = "The antidote. Can block fire, poison, ice magic for %d seconds.";
// The value is the worth of one unit, and AddItem multiplies it by the count: four of item 33 add
// 4 x 30 = 120 gold.
constexpr const char* kGold = "%d gold";
// Its type makes IsItemRow false, so such an id is refused by CheckItemRow and has price 0.
constexpr ItemRow kNoItem{ITEM_UNUSED, 0, 0, 0, ""};
}  // namespace

// A row's position is its id, and the slots, inventory counts and reward tables all refer to it by
// number, so inserting or reordering rows would change what they mean. IsLockItem relies on ids
// 11..14 being troops and 15..18 heroes, and MakeRandomBoxItem draws from 1..9 and 11..17.
const ItemRow g_dbItem[kItemRows] = {
    // type          value price icon  description
    {ITEM_REVIVAL,     0,  200,   9, "Revival my champion."},      //  0
    {ITEM_HEAL,      100,   25, 179, kHeal},                       //  1
    {ITEM_HEAL,      250,   50, 178, kHeal},                       //  2
    {ITEM_HEAL,      600,  100,  10, kHeal},                       //  3
    {ITEM_SPIRIT,     50,   25, 181, kSpirit},                     //  4
    {ITEM_SPIRIT,    125,   50, 180, kSpirit},                     //  5
    {ITEM_SPIRIT,    300,  100, 177, kSpirit},                     //  6
    {ITEM_ANTIDOTE,    5,   25, 183, kAntidote},                   //  7
    {ITEM_ANTIDOTE,  180,   50, 182, kAntidote},                   //  8
    {ITEM_ANTIDOTE,  900,  100,  12, kAntidote},                   //  9
    {ITEM_RECALL,     10,   25, 204, "Recall to the Zuruzan gate."},  // 10
    {ITEM_TROOP,       4,  100, 184, "Call Peltasts."},            // 11
    {ITEM_TROOP,       5,  100, 185, "Call Phalanx."},             // 12
    {ITEM_TROOP,       6,  100, 186, "Call Heavy Bodyguard."},     // 13
    {ITEM_TROOP,       7,  200, 187, "Call Elite Epibatai."},      // 14
    {ITEM_TROOP,       8,  650, 188, "Call Hero Korvanthes."},     // 15
    {ITEM_TROOP,       9,  650, 189, "Call Hero Melidoros."},      // 16
    {ITEM_TROOP,      10,  650, 190, "Call Hero Tharymenes."},     // 17
    {ITEM_TROOP,      11,  650, 191, "Call Hero Eudaxilos."},      // 18
    {ITEM_SHOP,        0,    0, 205, "Get free golds."},           // 19
    kNoItem, kNoItem, kNoItem, kNoItem, kNoItem, kNoItem,          // 20..25
    kNoItem, kNoItem, kNoItem, kNoItem, kNoItem, kNoItem,          // 26..31
    {ITEM_GOLD,        1,    0, 161, kGold},                       // 32
    {ITEM_GOLD,       30,    0, 161, kGold},                       // 33
    {ITEM_CHEST,       0,    0, 217, "Small Fortune Chest."},      // 34
    {ITEM_GOLD,       50,    0, 161, kGold},                       // 35
    {ITEM_CHEST,       1,    0, 216, "Medium Fortune Chest."},     // 36
    {ITEM_GOLD,       70,    0, 161, kGold},                       // 37
    {ITEM_GOLD,      100,    0, 161, kGold},                       // 38
    {ITEM_CHEST,       2,    0, 215, "Large Fortune Chest."},      // 39
};

// Reward tables: item, weight (not used: rows are equally likely), most.
const RandItemRow g_dbRandItem0[] = {
    {1, 1, 1}, {4, 1, 1}, {7, 1, 1}, {10, 1, 1}, {11, 1, 1}, {15, 1, 1},
};

// With twelve rows each has a chance of 1 in 12; drawing {1, 1, 4} then gives one to four of item
// 1.
const RandItemRow g_dbRandItem1[] = {
    {1, 1, 4},  {2, 1, 2},  {4, 1, 2},  {5, 1, 1},  {7, 1, 4},  {8, 1, 2},
    {10, 1, 4}, {11, 1, 2}, {12, 1, 2}, {14, 1, 1}, {15, 1, 1}, {17, 1, 1},
};

// Ids 1..18 appear once each, so a hero call, 15..18, comes up in 4 of 18 draws.
const RandItemRow g_dbRandItem2[] = {
    {1, 1, 8},  {2, 1, 4},  {3, 1, 2},  {4, 1, 4},  {5, 1, 2},  {6, 1, 1},
    {7, 1, 8},  {8, 1, 4},  {9, 1, 2},  {10, 1, 8}, {11, 1, 2}, {12, 1, 2},
    {13, 1, 2}, {14, 1, 2}, {15, 1, 1}, {16, 1, 1}, {17, 1, 1}, {18, 1, 1},
};

// The fortune prompt's table: the large chest's rows and up to 200 gold.
const RandItemRow g_dbRandItem3[] = {
    {1, 1, 8},  {2, 1, 4},  {3, 1, 2},  {4, 1, 4},  {5, 1, 2},  {6, 1, 1},
    {7, 1, 8},  {8, 1, 4},  {9, 1, 2},  {10, 1, 8}, {11, 1, 2}, {12, 1, 2},
    {13, 1, 2}, {14, 1, 2}, {15, 1, 1}, {16, 1, 1}, {17, 1, 1}, {18, 1, 1},
    {32, 1, 200},
};

namespace {
// The index is the table number that chests carry as their value. The sizes are taken here, where
// the arrays are complete; the header declares them without bounds.
const RandItemTable kRandTablesByNumber[kRandTables] = {
    {g_dbRandItem0, static_cast<int32_t>(std::size(g_dbRandItem0))},
    {g_dbRandItem1, static_cast<int32_t>(std::size(g_dbRandItem1))},
    {g_dbRandItem2, static_cast<int32_t>(std::size(g_dbRandItem2))},
    {g_dbRandItem3, static_cast<int32_t>(std::size(g_dbRandItem3))},
};
}  // namespace

const RandItemTable* GetRandTable(int table) {
  // GetRandItemDB turns this null into a log line and a failed draw.
  if (table < 0 || table >= kRandTables) return nullptr;
  return &kRandTablesByNumber[table];
}
