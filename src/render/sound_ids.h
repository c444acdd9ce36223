// sound_ids.h — the numbers of the sound effects the game plays by name
// ("N.ogg" through PlayFXSound and its variants), grouped by who plays
// them. Sounds that come from the data (an enemy row's death and hurt
// sounds, a skill's or a bullet's sound) stay data and are not here.
//
// Header only and without includes: every layer may use it.
#pragma once

// ---------------------------------------------------------------------------
// Buttons, popups and the front screens
// ---------------------------------------------------------------------------
constexpr int kSoundClick = 32;        // every button and popup answer
constexpr int kSoundIntroDrop = 1;     // a story picture drops in
constexpr int kSoundIntroClash = 34;   // the story's two armies meet

// ---------------------------------------------------------------------------
// The battle: announcements, waves, warnings
// ---------------------------------------------------------------------------
constexpr int kSoundReadyFirst = 501;    // the start overlay's first word
constexpr int kSoundReadySecond = 502;   // and its second
constexpr int kSoundHalfHealth = 503;    // the champion below half health
constexpr int kSoundLowHealth = 504;     // the champion below a quarter
constexpr int kSoundWarning = 613;       // a leader or a strong wave is coming
constexpr int kSoundWave = 26;           // a wave enters

// ---------------------------------------------------------------------------
// The champion, troops and revival
// ---------------------------------------------------------------------------
constexpr int kSoundStepLeft = 168;
constexpr int kSoundStepRight = 169;
constexpr int kSoundRunBreath = 170;
constexpr int kSoundTroopCall = 103;     // a troop called, or the champion back on his feet
constexpr int kSoundRevival = 22;

// ---------------------------------------------------------------------------
// Items and drops
// ---------------------------------------------------------------------------
constexpr int kSoundDropFly = 22;        // a drop flies to its collector; a coin is picked up
constexpr int kSoundHealthOrb = 100;     // a health orb picked up
constexpr int kSoundSpiritOrb = 604;     // a spirit orb picked up

// ---------------------------------------------------------------------------
// Flags and gates
// ---------------------------------------------------------------------------
constexpr int kSoundPlantFlag = 615;
constexpr int kSoundChestShake = 618;    // a chest flag's box shakes
constexpr int kSoundChestSwell = 610;    // it swells
constexpr int kSoundBurst = 623;         // and bursts open
constexpr int kSoundHeal = 111;          // a gate keeper heals
constexpr int kSoundFlagHitFirst = 154;  // a flag struck: one of four from here
constexpr int kFlagHitSounds = 4;

// ---------------------------------------------------------------------------
// Bodies struck and dying
// ---------------------------------------------------------------------------
constexpr int kSoundDefaultDeath = 303;    // an enemy row without a death sound
constexpr int kSoundPlayerHurtA = 154;     // a player-side body struck: one of four
constexpr int kSoundPlayerHurtB = 163;
constexpr int kSoundPlayerHurtC = 164;
constexpr int kSoundBarricadeHitFirst = 156;   // a barricade struck: one of two
constexpr int kBarricadeHitSounds = 2;
constexpr int kSoundFallA = 13;            // an enemy felled by the blow: one of four
constexpr int kSoundFallB = 15;
constexpr int kSoundFallC = 17;
constexpr int kSoundFallD = 1;
constexpr int kSoundChampionBlowFirst = 159;   // the champion's blow lands: one of four
constexpr int kChampionBlowSounds = 4;
constexpr int kLastTripleHurtSound = 179;  // hurt sounds up to here come in threes, above in twos
constexpr int kSoundChannelFirst = 1121;   // a caster channelling: one of three
constexpr int kChannelSounds = 3;
constexpr int kSoundChannelSkill = 112;    // a skill sound played as the channelling sound

// ---------------------------------------------------------------------------
// The world map
// ---------------------------------------------------------------------------
constexpr int kSoundSpotPick = 615;    // a stage spot is picked
constexpr int kSoundMapGo = 618;       // "go": on to the champion menu

// ---------------------------------------------------------------------------
// The troops page
// ---------------------------------------------------------------------------
constexpr int kSoundTroopPageBack = 618;    // the left arrow: back to the champion page
constexpr int kSoundTroopToBattle = 623;    // the right arrow: into the battle
constexpr int kSoundTroopSelect = 120;      // a soldier kind selected in the grid
constexpr int kSoundHeroSelect = 121;       // a hero kind selected
constexpr int kSoundTroopBought = 22;       // a kind recruited or a level bought
constexpr int kSoundTroopLevelUp = 103;     // the new level takes hold

// ---------------------------------------------------------------------------
// The clear screen, the defeat screen and the ending
// ---------------------------------------------------------------------------
constexpr int kSoundResultPanel = 618;   // the clear's result panel slides in
constexpr int kSoundDefeat = 34;         // a battle is lost
constexpr int kSoundTouchOn = 1;         // "Touch the screen." answered

// ---------------------------------------------------------------------------
// The champion menu
// ---------------------------------------------------------------------------
constexpr int kSoundPageSlide = 618;     // a page of the menus slides away
constexpr int kSoundSkillLearnt = 22;    // an active skill learnt or raised
constexpr int kSoundStatUpFirst = 100;   // a stat raised: 100 + the stat's skill number

// ---------------------------------------------------------------------------
// The shop, the reward popup and the fortune chest
// ---------------------------------------------------------------------------
constexpr int kSoundBuy = 22;            // a purchase, an item used from the shop, the offer wall, a reward taken
constexpr int kSoundChestStep = 622;     // the chest's candidates gather, and its light has risen
constexpr int kSoundChestTick = 618;     // the chest's light turns (every 12 frames)
constexpr int kSoundChestRattle = 610;   // the chest shakes (every 12 frames)
constexpr int kSoundChestOpen = 623;     // it bursts open and shows the prize
