#pragma once
// The ids of the music tracks and sound effects (files in sound.cpp), named
// for what they play. Plain constants: rules name sounds without the engine.

// Music, soundBgmPlay.
inline constexpr int kMusicMenu = 0;  // title and menu screens
inline constexpr int kMusicRankingGame = 1;
inline constexpr int kMusicHurry = 2;  // the last ten seconds
inline constexpr int kMusicMissionGame = 3;
inline constexpr int kMusicItemShop = 4;

// Effects, soundEffPlay.
inline constexpr int kEffectTouch = 1;
inline constexpr int kEffectPang = 2;  // pieces cleared
inline constexpr int kEffectBomb = 4;
inline constexpr int kEffectSuccess = 6;  // a customer served
inline constexpr int kEffectResult = 11;
inline constexpr int kEffectGuest = 13;    // a customer comes in
inline constexpr int kEffectLevelUp = 14;  // "se14_lvup"
inline constexpr int kEffectEat = 16;
