#pragma once
// Background music and sound effects by id, under the game's switches:
// ex_cSound allows music, ex_cEffectSnd effects, and m_bSoundPlay[id] marks
// a track started and not stopped since.

// Asset of each music id 0..4 and each effect id 0..16.
extern const char* const kMusicFiles[5];
extern const char* const kEffectFiles[17];

// Starts track id looping at full volume unless it is flagged as playing
// already; an id outside 0..4 does nothing. Other tracks' flags stay set.
void soundBgmPlay(int id);

// Stops the music and clears every m_bSoundPlay flag.
void soundBgmStop();

// Plays effect id once, if it is one; either way raises the effects volume
// by 0.1 (capped at 1).
void soundEffPlay(int id);
