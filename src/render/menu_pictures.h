// menu_pictures.h — which pictures of the menu set (imgMenu) the shared menu
// frame, curtain, scroll arrows and tap arrow draw. The art lists the same
// indices with their sizes and pivots in assets/art/menu_frame_indices.md.
#pragma once

namespace menupic {
constexpr int kTitleBar = 0;          // left half of the title bar; the right half is it mirrored
constexpr int kArrowDisabled = 2;     // greyed right-pointing arrow
constexpr int kTitleButtonLeft = 3;   // plate under the left title button
constexpr int kTitleButtonRight = 4;  // plate under the right title button
constexpr int kCaptionChampion = 5;
constexpr int kCaptionTroops = 6;
constexpr int kCaptionShop = 7;
constexpr int kCaptionGold = 8;
constexpr int kCaptionWorldMap = 21;
constexpr int kTailBar = 18;          // left half of the bottom bar
constexpr int kGoldIcon = 19;
constexpr int kGoldButton = 20;
constexpr int kFrameTop = 13;         // screen-frame piece along the top edge
constexpr int kFrameBottom = 14;      // screen-frame piece along the bottom edge
constexpr int kCurtainHalf = 15;      // left door half; the right one is it mirrored
constexpr int kCurtainSeal = 16;      // drawn over the shut doors
constexpr int kTapArrow = 17;         // down-pointing "tap here" arrow
constexpr int kArrowRight = 92;       // shared with the title screen
constexpr int kArrowLeft = 93;
}  // namespace menupic
