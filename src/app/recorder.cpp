#include "app/recorder.h"

#include <algorithm>
#include <charconv>

#include "app/script.h"

namespace app {

Recorder::Recorder(const std::string& path, int seed, int firstWallClock)
    : m_out(path), m_wallClock(firstWallClock) {
    m_out << "seed " << seed << "\n";
    m_out << "# recorded by zumpel --record; replay with zumpel --headless --script\n";
    // The recording carries every second the game read, so the replay's
    // clock must not advance on its own.
    m_out << "clock hold\n";
    m_out << "clock =" << firstWallClock << "\n";
}

void Recorder::wallClock(int second) {
    if (second == m_wallClock) return;
    m_wallClock = second;
    line("clock =" + std::to_string(second));
}

namespace {

// The shortest text that reads back as the same float, so a replay touches
// exactly where the player did.
std::string exact(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

void Recorder::event(const char* command, engine::Vec2 at) {
    line(std::string(command) + " " + exact(at.x) + " " + exact(at.y));
}

void Recorder::line(const std::string& text) {
    // A long idle stretch becomes several lines: one command asks for at most kMaxCommandFrames.
    while (m_pendingFrames > 0) {
        const long long frames = std::min<long long>(m_pendingFrames, kMaxCommandFrames);
        m_out << "frames " << frames << "\n";
        m_pendingFrames -= frames;
    }
    m_out << text << "\n";
    m_out.flush();
}

}  // namespace app
