/*
 * Renders notes and effects by summing oscillators, filtered noise and envelopes into a shared
 * sample buffer. A text line is split into notes, their names become frequencies, and a voice
 * computes each note sample by sample; glides and noise bursts take the same route with their own
 * oscillator or filter. Sounds meet only in the buffer, where they add up and may exceed full
 * scale, so levelling belongs after the last sound has been added. Oscillator phase, filter state
 * and noise state carry over from sample to sample, so samples must be computed in time order.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen::audio {

namespace {

constexpr double kTau = 2 * M_PI;

// Band-limited steps keep the square and saw waves free of aliasing hiss.
double polyBlep(double t, double dt) {
    // Here t is the phase in 0..1 and dt the phase step per sample. Only the sample on either side
    // of a jump is corrected: with dt 0.01, phase 0.005 gives -0.25, which turns a square's +1
    // into 0.75, and phase 0.995 gives +0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Release scales whatever level the earlier stages give at t. With length 0.5, sustain 0.7 and
// release 0.06, t = 0.53 is halfway through the release and yields 0.35. A zero attack or decay
// skips its branch, so neither is divided by.
double envelope(double t, double length, double attack, double decay, double sustain, double release) {
    if (t < 0) return 0;
    double level;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 - (1 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > length) {
        double r = (t - length) / release;
        if (r >= 1) return 0;
        level *= 1 - r;
    }
    return level;
}

// Low-pass filter that moves part of the way towards its input on each call. Subtracting the
// result from the input leaves the high frequencies, which is how the drums use it. The
// coefficient is worked out per call, so the cutoff may sweep; an instance must serve one signal
// only.
struct OnePole {
    double state = 0;
    double run(double x, double cutoff) {
        double a = 1 - std::exp(-kTau * cutoff / kRate);
        state += a * (x - state);
        return state;
    }
};

// Depends on start and pitch alone, so a note renders with the same noise on each run, whatever
// its velocity or pan.
uint32_t seedOf(const Note& n) { return static_cast<uint32_t>(n.start * 48000 + n.freq * 7 + 1); }

}  // namespace

// The buffer is sized from m_frames, which must therefore stay declared before m_samples. Channels
// are interleaved: one stereo second takes 88200 floats.
Mix::Mix(double seconds, int channels, bool loop)
    : m_channels(channels),
      m_frames(static_cast<size_t>(seconds * kRate)),
      m_loop(loop),
      m_samples(m_frames * channels, 0.0f) {}

void Mix::add(long f, float value, float pan) {
    // An empty buffer would make the modulo below divide by zero.
    if (m_frames == 0) return;
    if (m_loop) {
        f %= static_cast<long>(m_frames);
        // The remainder keeps the sign of f: in a 100-frame loop, frame -1 gives -1 and has to be
        // moved to 99.
        if (f < 0) f += static_cast<long>(m_frames);
    } else if (f < 0 || f >= static_cast<long>(m_frames)) {
        return;
    }
    if (m_channels == 1) {
        m_samples[f] += value;
        return;
    }
    // Constant-power pan.
    double angle = (pan + 1) * M_PI / 4;
    // The factor of root two gives a centred sound a gain of 1 on both sides; at full left it is
    // 1.41 on the left and 0 on the right.
    m_samples[f * 2] += static_cast<float>(value * std::cos(angle) * M_SQRT2);
    m_samples[f * 2 + 1] += static_cast<float>(value * std::sin(angle) * M_SQRT2);
}

void Mix::normalise(float peak) {
    float top = 0;
    for (float s : m_samples) top = std::max(top, std::fabs(s));
    // Silence has no peak to scale by and stays as it is.
    if (top <= 0) return;
    // Gentle compression of the loudest peaks before scaling.
    float gain = peak / std::min(top, 1.6f);
    // The curve lifts values between 0 and 1, so the clamp that follows is needed. With peak 0.9
    // and a top of 0.6 the gain is 1.5, the loudest sample comes out of tanh near 0.946, and the
    // clamp brings it back to 0.9.
    for (float& s : m_samples) s = static_cast<float>(std::tanh(s * gain * 1.1) / std::tanh(1.1));
    for (float& s : m_samples) s = std::clamp(s, -peak, peak);
}

void Mix::fadeOut(double seconds) {
    if (m_loop) return;  // a loop has no end to fade
    // A fade longer than the sound covers the whole of it, which keeps the start index from going
    // below zero.
    const size_t fade = std::min(m_frames, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < fade; ++i) {
        const size_t f = m_frames - fade + i;
        // Using i + 1 brings the gain to exactly 0 on the final frame.
        const float gain = static_cast<float>(0.5 * (1 + std::cos(M_PI * (i + 1) / fade)));
        for (int c = 0; c < m_channels; ++c) m_samples[f * m_channels + c] *= gain;
    }
}

// These shifts map zero to zero, which is why the constructor replaces a zero seed. Any other
// state stays nonzero.
float Noise::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

void play(Mix& mix, Instrument instrument, const Note& n) {
    long first = static_cast<long>(n.start * kRate);
    // Time rendered beyond the note's length. It must outlast the voice's release or the sound is
    // cut off: the bell rings for 1.2 + 0.3 seconds past the note, within its 1.6.
    double tail = 0.3;
    switch (instrument) {
        case Instrument::Bell:
            tail = 1.6;
            break;
        case Instrument::Pad:
            tail = 0.8;
            break;
        case Instrument::Piano:
            tail = 0.6;
            break;
        default:
            break;
    }
    long count = static_cast<long>((n.length + tail) * kRate);
    Noise noise(seedOf(n));
    OnePole lp;
    OnePole hp;
    double phase = 0, phase2 = 0, phase3 = 0;
    // Karplus-Strong delay line for the pluck.
    std::vector<float> line;
    size_t linePos = 0;
    if (instrument == Instrument::Pluck) {
        // The line holds about one period, 100 samples at 440 Hz. At least two are needed so that
        // the averaging below reads a neighbour.
        line.resize(std::max<size_t>(2, static_cast<size_t>(kRate / n.freq)));
        for (float& s : line) s = noise.next() * 0.8f;
    }
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0;
        switch (instrument) {
            case Instrument::Marimba: {
                double env = std::exp(-t * 9.0) * envelope(t, n.length, 0.002, 0.01, 1, 0.08);
                // The modulation index falls faster than the volume, so the strike starts bright
                // and turns into a plain sine: after 0.1 s the index is down from 2.2 to 0.11
                // while the decay is still at 0.41.
                double index = 2.2 * std::exp(-t * 30);
                phase2 += n.freq * 4 / kRate;
                phase += n.freq / kRate;
                v = std::sin(kTau * phase + index * std::sin(kTau * phase2)) * env;
                break;
            }
            case Instrument::Bell: {
                double env = std::exp(-t * 2.4) * envelope(t, n.length + 1.2, 0.002, 0.01, 1, 0.3);
                double index = 1.8 * std::exp(-t * 4);
                // A modulator at 3.5 times the pitch puts partials off the harmonic series, which
                // makes the tone metallic.
                phase2 += n.freq * 3.5 / kRate;
                phase += n.freq / kRate;
                v = std::sin(kTau * phase + index * std::sin(kTau * phase2)) * env * 0.8;
                break;
            }
            case Instrument::Pluck: {
                float out = line[linePos];
                size_t nextPos = (linePos + 1) % line.size();
                // Averaging neighbours dulls the string on each pass, and 0.498 instead of a half
                // makes it lose a little level too.
                line[linePos] = 0.498f * (out + line[nextPos]);
                linePos = nextPos;
                v = out * envelope(t, n.length, 0.001, 0.01, 1, 0.12);
                break;
            }
            case Instrument::Square: {
                // A light vibrato that sets in after the attack.
                double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t * 3);
                double dt = n.freq * vib / kRate;
                phase += dt;
                // The comparison with 0.5 and polyBlep both need a phase in 0..1.
                if (phase >= 1) phase -= 1;
                // The wave jumps up at phase 0 and down at 0.5, so the second correction is
                // shifted by half a cycle and subtracted.
                double sq = (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) -
                            polyBlep(std::fmod(phase + 0.5, 1.0), dt);
                v = lp.run(sq, 3200) * envelope(t, n.length, 0.005, 0.08, 0.7, 0.06) * 0.45;
                break;
            }
            case Instrument::Piano: {
                double env = std::exp(-t * 3.0) * envelope(t, n.length, 0.003, 0.02, 1, 0.25);
                double index = 1.2 * std::exp(-t * 6);
                phase2 += n.freq * 1.0 / kRate;
                phase += n.freq / kRate;
                // A quiet partial at 14 times the pitch dies within a few hundredths of a second
                // and is heard only as the strike.
                phase3 += n.freq * 14 / kRate;
                v = (std::sin(kTau * phase + index * std::sin(kTau * phase2)) +
                     0.08 * std::sin(kTau * phase3) * std::exp(-t * 40)) *
                    env;
                break;
            }
            case Instrument::Bass: {
                phase += n.freq / kRate;
                double tri = 2 * std::fabs(2 * (phase - std::floor(phase + 0.5))) - 1;
                double sine = std::sin(kTau * phase);
                v = (0.6 * sine + 0.4 * tri) * envelope(t, n.length, 0.004, 0.12, 0.75, 0.05);
                break;
            }
            case Instrument::Pad: {
                double dt = n.freq / kRate;
                // The two saws sit 0.3 % below and above the pitch and beat slowly, 1.2 times a
                // second at 200 Hz. The third phase drives a sine an octave lower.
                phase += dt * 0.997;
                phase2 += dt * 1.003;
                phase3 += dt * 0.5;
                auto saw = [&](double p) {
                    double f = p - std::floor(p);
                    return 2 * f - 1 - polyBlep(f, dt);
                };
                v = lp.run(saw(phase) + saw(phase2) + 0.5 * std::sin(kTau * phase3), 1400) *
                    envelope(t, n.length, 0.25, 0.3, 0.8, 0.6) * 0.25;
                break;
            }
            case Instrument::Kick: {
                // The pitch drops from 160 Hz towards 50 Hz, passing about 77 Hz after 0.05 s.
                // Summing the phase keeps the wave continuous during the drop.
                double f = 50 + 110 * std::exp(-t * 28);
                phase += f / kRate;
                v = std::sin(kTau * phase) * std::exp(-t * 9) * (t < 0.35 ? 1 : 0);
                break;
            }
            case Instrument::Snare: {
                phase += 185.0 / kRate;
                double body = std::sin(kTau * phase) * std::exp(-t * 30);
                double x = noise.next();
                double bright = x - hp.run(x, 1800);
                v = (0.45 * body + 0.7 * bright * std::exp(-t * 16)) * (t < 0.3 ? 1 : 0);
                break;
            }
            case Instrument::Hat: {
                double x = noise.next();
                v = (x - hp.run(x, 7000)) * std::exp(-t * 60) * 0.5 * (t < 0.12 ? 1 : 0);
                break;
            }
            case Instrument::Shaker: {
                double x = noise.next();
                // The envelope has a fixed length, so the shaker is silent after 0.07 s however
                // long the note is.
                v = (x - hp.run(x, 5000)) * envelope(t, 0.03, 0.015, 0.02, 0.3, 0.04) * 0.35;
                break;
            }
            case Instrument::Wood: {
                phase += n.freq / kRate;
                phase2 += n.freq * 2.7 / kRate;
                v = (std::sin(kTau * phase) + 0.4 * std::sin(kTau * phase2)) * std::exp(-t * 45);
                break;
            }
        }
        mix.add(first + i, static_cast<float>(v * n.velocity), n.pan);
    }
}

// Returns 0 for a name that is too short or has no capital A to G in front; std::stoi throws if no
// octave number follows. "C#5" gives semitone 1 and number 73, four above A4 at 69, so about 554
// Hz.
double noteFrequency(std::string_view name) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = std::stoi(std::string(name.substr(i)));
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The gate shortens the sound but not the step to the next note: at 120 bpm and gate 0.9, "G5:0.5"
// sounds for 0.225 s and advances 0.25 s. The returned beat can start a following line.
double playLine(Mix& mix, Instrument instrument, std::string_view line, double bpm, double startBeat,
                float velocity, float pan, double gate) {
    double beat = startBeat;
    double secondsPerBeat = 60.0 / bpm;
    size_t pos = 0;
    while (pos < line.size()) {
        size_t end = line.find(' ', pos);
        if (end == std::string_view::npos) end = line.size();
        std::string_view token = line.substr(pos, end - pos);
        pos = end + 1;
        // Repeated spaces give empty tokens, which take no time.
        if (token.empty()) continue;
        size_t colon = token.find(':');
        std::string_view name = token.substr(0, colon);
        double beats =
            colon == std::string_view::npos ? 1.0 : std::stod(std::string(token.substr(colon + 1)));
        if (name != "-") {
            // A chord is written with '+': "C4+E4+G4:2".
            size_t p = 0;
            // After the last name p becomes size + 1, which ends the loop.
            while (p <= name.size()) {
                size_t plus = name.find('+', p);
                if (plus == std::string_view::npos) plus = name.size();
                Note note{beat * secondsPerBeat, beats * secondsPerBeat * gate,
                          noteFrequency(name.substr(p, plus - p)), velocity, pan};
                play(mix, instrument, note);
                p = plus + 1;
            }
        }
        beat += beats;
    }
    return beat;
}

void tone(Mix& mix, double start, double length, double f0, double f1, float velocity, int wave,
          double attack, double release, float pan) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>((length + release) * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double k = std::min(1.0, t / length);
        // The glide is geometric, equal times covering equal musical intervals: 400 to 1600 Hz
        // passes 800 halfway. Both frequencies must be above zero. Since k stops at 1, the release
        // holds f1.
        double f = f0 * std::pow(f1 / f0, k);
        double dt = f / kRate;
        phase += dt;
        if (phase >= 1) phase -= 1;
        double v;
        switch (wave) {
            case 1:  // triangle
                v = 4 * std::fabs(phase - 0.5) - 1;
                break;
            case 2:  // square
                v = (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) -
                    polyBlep(std::fmod(phase + 0.5, 1.0), dt);
                v *= 0.5;
                break;
            default:
                v = std::sin(kTau * phase);
        }
        mix.add(first + i, static_cast<float>(v * velocity * envelope(t, length, attack, 0.001, 1, release)),
                pan);
    }
}

// The noise source belongs to the caller and keeps advancing, so the order of bursts sharing one
// affects their samples.
void noiseBurst(Mix& mix, Noise& noise, double start, double length, double cutoff0, double cutoff1,
                float velocity, double attack) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    OnePole lp;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double k = t / length;
        double cutoff = cutoff0 * std::pow(cutoff1 / cutoff0, k);
        // The squared fall is at a quarter halfway through and approaches zero at the end, so no
        // release time is added to the count.
        double env = std::min(1.0, t / attack) * std::pow(1 - k, 2);
        mix.add(first + i, static_cast<float>(lp.run(noise.next(), cutoff) * env * velocity), 0);
    }
}

}  // namespace assetgen::audio
