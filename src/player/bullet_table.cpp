// bullet_table.cpp — the bullet table: the fire, ice, poison ray and storm
// shots of the attack flags.
#include "player/bullets.h"

// clang-format off
const BulletRow dbBullet[kBulletRows] = {
    // type anim sound chain speed life range unused damage hits abnormal value
    {1,     74,  0,    0,    8,    20,  160,  1,     20,    1,   0,       0},
    {1,     70,  0,    0,    8,    20,  160,  1,     20,    1,   62,      16},
    {3,     19,  0,    2,    24,   12,  240,  1,     1,     0,   65,      5},
    {1,     71,  0,    0,    8,    28,  160,  1,     20,    1,   60,      16},
};
// clang-format on

bool IsRayBullet(int kind) { return kind >= 0 && kind < kBulletRows && dbBullet[kind].type == BULLET_RAY; }
