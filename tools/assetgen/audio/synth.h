#pragma once
// A small deterministic synthesiser: a few instruments rendered note by note
// into a float buffer. A looping buffer wraps note tails round to its start,
// so a track loops without a click.

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen::audio {

inline constexpr int kRate = 44100;

class Mix {
public:
    Mix(double seconds, int channels, bool loop);

    int channels() const { return m_channels; }
    size_t frames() const { return m_frames; }
    const std::vector<float>& samples() const { return m_samples; }

    // Adds one sample at frame f, panned (-1 left .. +1 right).
    void add(long f, float value, float pan);
    // Scales the whole mix so that its peak sits at `peak`, with a soft knee.
    void normalise(float peak);
    // Brings the last `seconds` of a one-shot sound down to silence, so that
    // a ring still sounding at its end does not stop with a click.
    void fadeOut(double seconds);

private:
    int m_channels;
    size_t m_frames;
    bool m_loop;
    std::vector<float> m_samples;
};

enum class Instrument {
    Marimba,  // FM mallet, short
    Bell,     // FM bell, long ring
    Pluck,    // plucked string
    Square,   // soft chip lead
    Piano,    // electric piano
    Bass,     // round bass
    Pad,      // slow detuned pad
    Kick,
    Snare,
    Hat,
    Shaker,
    Wood,  // woodblock tick
};

struct Note {
    double start;    // seconds
    double length;   // seconds
    double freq;     // Hz (ignored by drums)
    float velocity;  // 0..1
    float pan;       // -1..1
};

void play(Mix& mix, Instrument instrument, const Note& note);

// Frequency of a note name such as "A4", "C#5", "Bb3".
double noteFrequency(std::string_view name);

// Plays a line written as "E5:1 G5:0.5 -:0.5 ..." (note:beats, "-" a rest)
// from `startBeat` at the given tempo; returns the beat after the last note.
double playLine(Mix& mix, Instrument instrument, std::string_view line, double bpm, double startBeat,
                float velocity, float pan, double gate = 0.9);

// Deterministic noise source (xorshift), one per sound.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    float next();  // -1..1

private:
    uint32_t m_state;
};

// Effect building blocks, all starting at `start` seconds.
void tone(Mix& mix, double start, double length, double f0, double f1, float velocity, int wave,
          double attack = 0.005, double release = 0.05, float pan = 0);
void noiseBurst(Mix& mix, Noise& noise, double start, double length, double cutoff0, double cutoff1,
                float velocity, double attack = 0.002);

}  // namespace assetgen::audio
