/*
 * Composes the game's sound effects and tunes from code and writes the one a manifest entry asks
 * for. writeSound picks a table by the entry's style, looks up a builder by name, runs it to fill
 * a Mix, then fades, levels and encodes the result. Effects place tones, noise and notes at times
 * in seconds; tunes are mostly written as score text counted in beats, backed by loops over bars.
 * The builders take their pitches, times and noise numbers from constants here, so a sound is
 * changed by editing its builder.
 */
#include "audio/sounds.h"

#include <functional>
#include <map>
#include <memory>

#include "audio/encode.h"
#include "audio/synth.h"

namespace assetgen {

namespace {

using namespace audio;

using Builder = std::function<std::unique_ptr<Mix>()>;

// Every effect ends in this much fade, whatever still rings at its end.
constexpr double kEffectFadeSeconds = 0.04;

// The length is fixed before anything is placed, so each effect must choose one that covers its
// last note and leaves time for the closing fade.
std::unique_ptr<Mix> effect(double seconds) { return std::make_unique<Mix>(seconds, 1, false); }

// ---- Effects -------------------------------------------------------------

std::unique_ptr<Mix> menuBlip() {
    auto m = effect(0.25);
    // 880 Hz up to 1318 Hz is a rising fifth. The second tone starts at 0.06 and lasts 0.08,
    // ending at 0.14 of the 0.25 seconds.
    tone(*m, 0.0, 0.05, 880, 880, 0.5f, 1);
    tone(*m, 0.06, 0.08, 1318, 1318, 0.45f, 1);
    return m;
}

std::unique_ptr<Mix> touchSwish() {
    auto m = effect(0.18);
    Noise noise(11);
    noiseBurst(*m, noise, 0, 0.12, 1500, 6000, 0.5f, 0.02);
    // The tone climbs from 500 to 900 Hz under the noise, which also moves upward.
    tone(*m, 0, 0.07, 500, 900, 0.35f, 0, 0.003, 0.03);
    return m;
}

std::unique_ptr<Mix> pang() {
    auto m = effect(0.35);
    Noise noise(23);
    // Tone and noise both sweep downward from the same instant for the hit, and the marimba note
    // follows 0.02 s later as its ring.
    tone(*m, 0, 0.09, 1400, 300, 0.6f, 0, 0.001, 0.05);
    noiseBurst(*m, noise, 0, 0.06, 8000, 2000, 0.35f, 0.001);
    play(*m, Instrument::Marimba, {0.02, 0.2, 1568, 0.35f, 0});
    return m;
}

std::unique_ptr<Mix> special() {
    auto m = effect(1.2);
    // A C major arpeggio over two octaves, from C6 to E7. Notes start 0.06 s apart but are held
    // for 0.1, so neighbours overlap; the last starts at 0.24.
    const double notes[] = {1046.5, 1318.5, 1568, 2093, 2637};
    for (int i = 0; i < 5; ++i) play(*m, Instrument::Bell, {i * 0.06, 0.1, notes[i], 0.3f, 0});
    return m;
}

std::unique_ptr<Mix> bomb() {
    auto m = effect(1.2);
    Noise noise(37);
    // Three layers start together: a long rumble sweeping from 2500 down to 90, a low falling tone
    // for weight, and a 0.05 s bright burst for the crack.
    noiseBurst(*m, noise, 0, 1.1, 2500, 90, 1.0f, 0.004);
    tone(*m, 0, 0.5, 120, 35, 0.9f, 0, 0.002, 0.3);
    noiseBurst(*m, noise, 0, 0.05, 9000, 4000, 0.5f, 0.001);
    return m;
}

std::unique_ptr<Mix> coin() {
    auto m = effect(0.45);
    tone(*m, 0, 0.07, 987.8, 987.8, 0.4f, 2, 0.002, 0.01);
    // Starts exactly where the first tone ends and sits a fourth above it, B5 to E6.
    tone(*m, 0.07, 0.3, 1318.5, 1318.5, 0.4f, 2, 0.002, 0.08);
    return m;
}

std::unique_ptr<Mix> success() {
    auto m = effect(1.3);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) play(*m, Instrument::Marimba, {i * 0.08, 0.15, notes[i], 0.55f, 0});
    // The four marimba notes start at 0, 0.08, 0.16 and 0.24, so the bell at 0.32 lands on the
    // next step of the same rhythm and repeats the top note.
    play(*m, Instrument::Bell, {0.32, 0.4, 1046.5, 0.3f, 0});
    return m;
}

std::unique_ptr<Mix> angry() {
    auto m = effect(0.6);
    // Two falling growls with a gap of 0.04 s, since the first ends at 0.18 and the second starts
    // at 0.22. The second is lower and longer.
    tone(*m, 0, 0.18, 220, 180, 0.35f, 2, 0.01, 0.04);
    tone(*m, 0.22, 0.28, 200, 140, 0.35f, 2, 0.01, 0.08);
    return m;
}

std::unique_ptr<Mix> fault() {
    auto m = effect(0.5);
    // Two steady tones, the second a fourth lower, with 0.03 s of silence between them.
    tone(*m, 0, 0.12, 311, 311, 0.35f, 2, 0.005, 0.03);
    tone(*m, 0.15, 0.22, 233, 233, 0.35f, 2, 0.005, 0.08);
    return m;
}

std::unique_ptr<Mix> hurry() {
    auto m = effect(1.0);
    for (int i = 0; i < 6; ++i) {
        // Even steps give 1600 and odd ones 1200, a tick-tock every 0.16 s; the sixth falls at
        // 0.8, inside the quiet 0.9 s tone underneath.
        play(*m, Instrument::Wood, {i * 0.16, 0.05, i % 2 ? 1200.0 : 1600.0, 0.6f, 0});
    }
    tone(*m, 0, 0.9, 880, 880, 0.12f, 2, 0.01, 0.05);
    return m;
}

// Shared by two table entries that differ in length and root pitch. The bell at the end lasts from
// 0.45 to 0.95, so length has to be greater than that.
std::unique_ptr<Mix> levelUp(double length, double root) {
    auto m = effect(length);
    // Multiples of the root that spell a major chord climbing through the octaves. From 523.25
    // they give 523.25, 654.06, 784.88, 1046.5, 1308.13 and 1569.75, and the closing notes at root
    // * 4 reach 2093.
    const double steps[] = {1, 1.25, 1.5, 2, 2.5, 3};
    for (int i = 0; i < 6; ++i) {
        play(*m, Instrument::Square, {i * 0.07, 0.08, root * steps[i], 0.45f, 0});
    }
    play(*m, Instrument::Square, {0.45, 0.35, root * 4, 0.4f, 0});
    play(*m, Instrument::Bell, {0.45, 0.5, root * 4, 0.25f, 0});
    return m;
}

std::unique_ptr<Mix> resultFanfare() {
    auto m = effect(2.2);
    // Score text is a list of note:beats, with "-" for a rest. All three parts add up to 5 beats,
    // which at 200 bpm is 1.5 s of the 2.2, so a changed part must keep the same total.
    playLine(*m, Instrument::Square, "G4:0.5 C5:0.5 E5:0.5 G5:1 E5:0.5 G5:2", 200, 0, 0.45f, 0, 0.85);
    playLine(*m, Instrument::Bass, "C3:1 G2:1 C3:3", 200, 0, 0.5f, 0);
    playLine(*m, Instrument::Bell, "-:3 C6:2", 200, 0, 0.25f, 0);
    return m;
}

std::unique_ptr<Mix> resultFail() {
    auto m = effect(2.0);
    // Both parts slide down by semitones, G to E over C to A. Each lasts 4.75 beats, or 1.9 s at
    // 150 bpm, which nearly fills the 2.0 s.
    playLine(*m, Instrument::Square, "G4:0.75 F#4:0.75 F4:0.75 E4:2.5", 150, 0, 0.4f, 0, 0.95);
    playLine(*m, Instrument::Bass, "C3:0.75 B2:0.75 Bb2:0.75 A2:2.5", 150, 0, 0.45f, 0);
    return m;
}

std::unique_ptr<Mix> guestBell() {
    auto m = effect(1.4);
    play(*m, Instrument::Bell, {0, 0.3, 1318.5, 0.45f, 0});
    // Enters at 0.28, just before the first bell's 0.3 s are up, so the two strokes join.
    play(*m, Instrument::Bell, {0.28, 0.5, 1046.5, 0.45f, 0});
    return m;
}

std::unique_ptr<Mix> eat() {
    auto m = effect(0.55);
    Noise noise(53);
    for (int i = 0; i < 3; ++i) {
        // Bites start at 0, 0.16 and 0.32; the last noise burst ends at 0.41, within the 0.55 s.
        double t = i * 0.16;
        noiseBurst(*m, noise, t, 0.09, 900, 300, 0.7f, 0.01);
        tone(*m, t, 0.06, 260, 180, 0.35f, 1, 0.005, 0.03);
    }
    return m;
}

// ---- Music ---------------------------------------------------------------

struct Song {
    double bpm;
    // Bars are always four beats; the score lines and the loops over beats assume it.
    int bars;
};

// 8 bars at 112 bpm give 8 * 4 * 60 / 112, about 17.14 s.
double seconds(const Song& s) { return s.bars * 4 * 60.0 / s.bpm; }

// A tune is exactly as long as its bars, with no spare time for a tail, because it has to loop.
// Melody and backing must therefore fill bars * 4 beats, rests included.
std::unique_ptr<Mix> music(const Song& s) { return std::make_unique<Mix>(seconds(s), 2, true); }

// A four-to-the-bar groove with hats on the off-beats.
void drums(Mix& m, const Song& s, bool busy) {
    // Seconds per beat, about 0.435 at 138 bpm. It turns beat numbers into the seconds that play
    // expects, while playLine takes beats and the tempo.
    double spb = 60.0 / s.bpm;
    for (int beat = 0; beat < s.bars * 4; ++beat) {
        double t = beat * spb;
        // Counting from 0, the kick falls on beats 0 and 2 of a bar and the snare on 1 and 3.
        // Drums get 0 in the place where other instruments get a pitch.
        if (beat % 2 == 0) play(m, Instrument::Kick, {t, 0.2, 0, 0.8f, 0});
        if (beat % 2 == 1) play(m, Instrument::Snare, {t, 0.2, 0, 0.45f, 0.1f});
        play(m, Instrument::Hat, {t + spb / 2, 0.05, 0, 0.35f, 0.3f});
        if (busy) play(m, Instrument::Hat, {t, 0.05, 0, 0.18f, 0.3f});
    }
}

std::unique_ptr<Mix> menuTune() {
    Song s{112, 8};
    auto m = music(s);
    // The melody adds up to 32 beats, 8 bars of 4, with its final rest included.
    playLine(*m, Instrument::Marimba,
             "E5:1 G5:1 C6:1.5 B5:0.5 A5:1 G5:0.5 E5:0.5 C5:2 F5:1 A5:1 C6:1 A5:1 G5:1.5 F5:0.5 E5:1 D5:1 "
             "E5:1 G5:1 C6:1 E6:1 D6:1 C6:0.5 A5:0.5 G5:2 F5:1 A5:1 G5:1 B5:1 C6:3 -:1",
             s.bpm, 0, 0.55f, 0.1f);
    // chords and roots are read by bar number, so both need one entry for each of the 8 bars.
    const char* chords[] = {"C4+E4+G4", "A3+C4+E4", "F3+A3+C4", "G3+B3+D4",
                            "C4+E4+G4", "A3+C4+E4", "D4+F4+A4", "C4+E4+G4"};
    const char* roots[] = {"C3", "A2", "F2", "G2", "C3", "A2", "D3", "C3"};
    for (int bar = 0; bar < 8; ++bar) {
        std::string c = chords[bar];
        // bar * 4 is the starting beat: bar 5 begins at beat 20. The pad holds its chord for the
        // whole bar, and the bass rhythm of 1.5, 0.5 and 2 also fills 4 beats.
        playLine(*m, Instrument::Pad, c + ":4", s.bpm, bar * 4, 0.35f, -0.2f, 1.0);
        std::string r = roots[bar];
        playLine(*m, Instrument::Bass, r + ":1.5 " + r + ":0.5 " + r + ":2", s.bpm, bar * 4, 0.5f, 0);
    }
    double spb = 60.0 / s.bpm;
    // 32 is 8 bars of 4 beats. The shaker plays halfway between beats and the kick only on the
    // first beat of a bar.
    for (int beat = 0; beat < 32; ++beat) {
        play(*m, Instrument::Shaker, {beat * spb + spb / 2, 0.05, 0, 0.5f, 0.4f});
        if (beat % 4 == 0) play(*m, Instrument::Kick, {beat * spb, 0.2, 0, 0.5f, 0});
    }
    return m;
}

std::unique_ptr<Mix> rankingTune() {
    Song s{138, 8};
    auto m = music(s);
    playLine(*m, Instrument::Square,
             "C5:0.5 F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:0.5 G5:1 A5:0.5 F5:0.5 D5:0.5 F5:0.5 A5:1 -:1 "
             "Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 D5:1 F5:1 E5:0.5 G5:0.5 C6:1 Bb5:0.5 A5:0.5 G5:1 "
             "C5:0.5 F5:0.5 A5:0.5 C6:0.5 D6:1 C6:1 A5:0.5 F5:0.5 D5:0.5 F5:0.5 A5:1 D6:1 "
             "D6:0.5 C6:0.5 Bb5:1 C6:0.5 Bb5:0.5 G5:1 F5:2 -:2",
             s.bpm, 0, 0.4f, 0.15f, 0.85);
    const char* roots[] = {"F2", "D2", "Bb1", "C2", "F2", "D2", "Bb1", "F2"};
    const char* chords[] = {"F4+A4+C5", "D4+F4+A4", "D4+F4+Bb4", "E4+G4+C5",
                            "F4+A4+C5", "D4+F4+A4", "D4+F4+Bb4", "F4+A4+C5"};
    for (int bar = 0; bar < 8; ++bar) {
        std::string r = roots[bar];
        // Raises the note an octave by replacing its last character: "Bb1" becomes "Bb2". This
        // needs a root that ends in a single octave digit below 9.
        std::string up = r.substr(0, r.size() - 1) + std::to_string(r.back() - '0' + 1);
        std::string line;
        // Four pairs of half beats, low then high, fill the bar.
        for (int i = 0; i < 4; ++i) line += r + ":0.5 " + up + ":0.5 ";
        playLine(*m, Instrument::Bass, line, s.bpm, bar * 4, 0.5f, 0, 0.8);
        std::string c = chords[bar];
        // Every half-beat rest is followed by a half-beat chord, so the chords fall between the
        // bass's on-beat notes.
        playLine(*m, Instrument::Pluck,
                 "-:0.5 " + c + ":0.5 -:0.5 " + c + ":0.5 -:0.5 " + c + ":0.5 -:0.5 " + c + ":0.5", s.bpm,
                 bar * 4, 0.22f, -0.35f, 0.6);
    }
    drums(*m, s, true);
    return m;
}

std::unique_ptr<Mix> missionTune() {
    Song s{126, 8};
    auto m = music(s);
    playLine(*m, Instrument::Bell,
             "D5:1 G5:1 B5:1 A5:0.5 G5:0.5 E5:1.5 G5:0.5 B5:1 E6:1 C6:1 B5:0.5 A5:0.5 G5:1 E5:1 "
             "F#5:1 A5:1 D6:2 D5:1 G5:1 B5:1 D6:1 E6:1 D6:0.5 B5:0.5 G5:2 A5:1 C6:1 B5:0.5 A5:0.5 F#5:1 "
             "G5:3 -:1",
             s.bpm, 0, 0.45f, 0.1f, 0.8);
    const char* roots[] = {"G2", "E2", "C2", "D2", "G2", "E2", "A2", "G2"};
    const char* chords[] = {"G3+B3+D4", "E3+G3+B3", "C4+E4+G4", "D4+F#4+A4",
                            "G3+B3+D4", "E3+G3+B3", "A3+C4+E4", "G3+B3+D4"};
    for (int bar = 0; bar < 8; ++bar) {
        std::string r = roots[bar];
        // The pluck carries the bass line here. 0.75, 0.75, 0.5, 1 and 1 add up to 4 beats, with
        // the second note pushed ahead of beat 1.
        playLine(*m, Instrument::Pluck, r + ":0.75 " + r + ":0.75 " + r + ":0.5 " + r + ":1 " + r + ":1",
                 s.bpm, bar * 4, 0.55f, 0, 0.7);
        std::string c = chords[bar];
        playLine(*m, Instrument::Marimba, c + ":1 " + c + ":1 " + c + ":1 " + c + ":1", s.bpm, bar * 4, 0.18f,
                 -0.3f);
    }
    // Without the extra on-beat hats that rankingTune asks for.
    drums(*m, s, false);
    return m;
}

std::unique_ptr<Mix> shopTune() {
    Song s{100, 8};
    auto m = music(s);
    playLine(*m, Instrument::Piano,
             "D5:1.5 F5:0.5 A5:1 G5:1 F5:1 D5:1 Bb4:2 Eb5:1 G5:1 Bb5:1 G5:1 A5:1.5 G5:0.5 F5:2 "
             "D5:1 F5:1 A5:1 C6:1 Bb5:1 G5:1 D5:2 Eb5:1 C5:1 F5:1 A4:1 Bb4:3 -:1",
             s.bpm, 0, 0.5f, 0.1f, 0.9);
    const char* chords[] = {"Bb3+D4+F4+A4", "G3+Bb3+D4+F4", "C4+Eb4+G4+Bb4", "F3+A3+C4+Eb4",
                            "Bb3+D4+F4+A4", "G3+Bb3+D4+F4", "C4+Eb4+G4+Bb4", "Bb3+D4+F4+G4"};
    // Unlike the other tunes, each bar has its bass line written out, and each must total 4 beats.
    // The last one ends on A1, a semitone below the Bb1 that opens the loop again.
    const char* walks[] = {"Bb1:1 D2:1 F2:1 A2:1", "G1:1 Bb1:1 D2:1 F2:1", "C2:1 Eb2:1 G2:1 Bb2:1",
                           "F1:1 A1:1 C2:1 Eb2:1", "Bb1:1 D2:1 F2:1 A2:1", "G1:1 Bb1:1 D2:1 F2:1",
                           "C2:1 Eb2:1 F2:1 A1:1", "Bb1:2 F1:1 A1:1"};
    for (int bar = 0; bar < 8; ++bar) {
        std::string c = chords[bar];
        playLine(*m, Instrument::Pad, c + ":4", s.bpm, bar * 4, 0.3f, -0.25f, 1.0);
        playLine(*m, Instrument::Bass, walks[bar], s.bpm, bar * 4, 0.55f, 0, 0.85);
    }
    // At 100 bpm a beat is 0.6 s, so the swung hat below comes 0.396 s after the beat instead of
    // 0.3.
    double spb = 60.0 / s.bpm;
    for (int beat = 0; beat < 32; ++beat) {
        if (beat % 2 == 1) play(*m, Instrument::Shaker, {beat * spb, 0.1, 0, 0.7f, 0.2f});
        // Swung eighths on the hat.
        play(*m, Instrument::Hat, {beat * spb + spb * 0.66, 0.05, 0, 0.2f, 0.35f});
    }
    return m;
}

std::unique_ptr<Mix> hurryTune() {
    // Half as many bars as the other tunes, so the tables hold 4 entries and the beat loop runs to
    // 16; about 5.7 s in all.
    Song s{168, 4};
    auto m = music(s);
    playLine(*m, Instrument::Square,
             "A5:0.5 E5:0.5 A5:0.5 C6:0.5 B5:0.5 A5:0.5 E5:1 F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:0.5 A5:0.5 C6:1 "
             "D6:0.5 A5:0.5 F5:0.5 A5:0.5 D6:0.5 F6:0.5 E6:1 E6:0.5 D6:0.5 C6:0.5 B5:0.5 G#5:1 E5:1",
             s.bpm, 0, 0.38f, 0.1f, 0.8);
    const char* roots[] = {"A2", "F2", "D2", "E2"};
    for (int bar = 0; bar < 4; ++bar) {
        std::string r = roots[bar];
        std::string line;
        // Eight half-beat notes on one pitch fill the bar and keep the bass driving.
        for (int i = 0; i < 8; ++i) line += r + ":0.5 ";
        playLine(*m, Instrument::Bass, line, s.bpm, bar * 4, 0.5f, 0, 0.6);
    }
    double spb = 60.0 / s.bpm;
    for (int beat = 0; beat < 16; ++beat) {
        // Tick-tock of a clock on every beat.
        play(*m, Instrument::Wood, {beat * spb, 0.05, beat % 2 ? 1100.0 : 1500.0, 0.55f, 0});
        // The kick joins on even beats, together with the higher of the two clock ticks.
        if (beat % 2 == 0) play(*m, Instrument::Kick, {beat * spb, 0.2, 0, 0.7f, 0});
    }
    return m;
}

// Keyed by the entry's "name" parameter. The table is built on the first call and lives until the
// program ends, so the returned reference stays valid.
const std::map<std::string, Builder>& effects() {
    static const std::map<std::string, Builder> table = {
        {"menu", menuBlip},
        {"touch", touchSwish},
        {"pang", pang},
        {"special", special},
        {"bomb", bomb},
        {"coin", coin},
        {"success", success},
        {"angry", angry},
        {"fault", fault},
        {"hurry", hurry},
        {"levelup", [] { return levelUp(1.3, 523.25); }},
        {"result", resultFanfare},
        {"guest", guestBell},
        {"lvup", [] { return levelUp(1.4, 659.25); }},
        {"resultfail", resultFail},
        {"eat", eat},
    };
    return table;
}

// Kept apart from effects() because "menu" and "hurry" exist in both; the entry's style decides
// which one is meant. A new tune needs its builder registered here to be found.
const std::map<std::string, Builder>& tunes() {
    static const std::map<std::string, Builder> table = {
        {"menu", menuTune}, {"ranking", rankingTune}, {"mission", missionTune},
        {"shop", shopTune}, {"hurry", hurryTune},
    };
    return table;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction would wrap when s is shorter than tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

uint32_t serialOf(const std::string& path) {
    // FNV-1a of the name: fixed per file, distinct between files.
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps values from 0x80 up from being sign-extended, and the
    // multiplication is meant to wrap at 32 bits. An empty name would return the starting value.
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

// The two styles writeSound handles. Callers should check this first, because writeSound treats
// everything other than "music" as an effect.
bool isSoundStyle(const std::string& style) { return style == "sound" || style == "music"; }

std::string writeSound(const ManifestEntry& entry, const std::string& path) {
    const auto& table = entry.style == "music" ? tunes() : effects();
    std::string key = entry.param(entry.style == "music" ? "tune" : "name");
    auto it = table.find(key);
    // The message names both the style and the key, and nothing has been synthesised or written at
    // this point.
    if (it == table.end()) return "no " + entry.style + " named '" + key + "'";
    std::unique_ptr<Mix> mix = it->second();
    bool isMusic = entry.style == "music";
    // The fade comes before the levelling, so the level is set on the samples as they will be
    // encoded.
    mix->fadeOut(kEffectFadeSeconds);
    // Both targets stay well below 1 because a lossy codec can overshoot the original peaks, and
    // the pack test rejects decoded samples that reach full scale.
    mix->normalise(isMusic ? 0.7f : 0.72f);
    // The format follows the manifest path, not the output path, and the match is case-sensitive.
    // The serial comes from the manifest path too, so building into another folder does not change
    // the Ogg bytes.
    if (endsWith(entry.path, ".ogg")) {
        return writeOgg(*mix, path, isMusic ? 0.1f : 0.3f, serialOf(entry.path));
    }
    if (endsWith(entry.path, ".mp3")) return writeMp3(*mix, path, isMusic ? 96 : 64);
    return "a sound must be .ogg or .mp3";
}

}  // namespace assetgen
