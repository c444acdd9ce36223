// world_map_internal.h — what the world map's files share among themselves:
// the enemy-info popup's opening and closing, its preview body, and the
// loading of the map's pictures.
#pragma once

// The popup for roster entry `entry` slides in; closing slides it out.
void OpenEnemyInfo(int entry);
void StartClosingEnemyInfo();
// Closed at once, with its preview body let go.
void CloseEnemyInfo();
// The y of the popup this frame, advancing its slide; false once it has
// closed (or was not open).
bool StepEnemyInfoSlide(int* y);
constexpr int kEnemyInfoRestY = 40;

// The map's picture set, loaded again when its first picture has no texture.
void EnsureWorldMapPictures();

// Whether anything over the map (popup, shop, gold dialog, reward, daily
// bonus) holds the scroll still.
bool IsWorldMapCovered();

// The sticky transparency as SetAlpha takes it (GetAlpha gives the opacity),
// so a picture drawn faint can put it back.
int CurrentTransparency();
