// player.h — the player's champion, gold, troops, flags and bullets.
#pragma once

int GetGold();
void AddGold(int amount);   // every gold change goes through here
void CheckGold();           // the guard against tampered gold
