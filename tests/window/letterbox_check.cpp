// Checks a screenshot of the whole screen (an XWD file, as `xwd -root`
// writes it) for a letterboxed canvas: bars of one colour (the colour at
// the top left corner) around a centred picture in the canvas's 3:5 shape
// that fills the screen's width or height.
// usage: letterbox_check SHOT.xwd   (exit 0 and "ok ..." when it holds)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
};

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool readXwd(const std::string& path, Shot& shot, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
    constexpr std::size_t kHeaderFields = 25;
    if (data.size() < kHeaderFields * 4) {
        error = "not an XWD file";
        return false;
    }
    const auto field = [&](int i) { return bigEndian(&data[static_cast<std::size_t>(i) * 4]); };
    const std::uint32_t headerSize = field(0);
    const std::uint32_t byteOrder = field(7);
    const std::uint32_t bitsPerPixel = field(11);
    const std::uint32_t bytesPerLine = field(12);
    const std::uint32_t colours = field(19);
    shot.width = static_cast<int>(field(4));
    shot.height = static_cast<int>(field(5));
    // xwd writes 24-bit pixels when windows of other visuals are on screen.
    if (field(2) != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) {
        error = "only 24- and 32-bit ZPixmap shots are read";
        return false;
    }
    const std::size_t bytesPerPixel = bitsPerPixel / 8;
    const std::size_t start = headerSize + std::size_t{colours} * 12;
    if (data.size() < start + std::size_t{bytesPerLine} * static_cast<std::size_t>(shot.height)) {
        error = "the shot is cut short";
        return false;
    }
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* p = &data[start + static_cast<std::size_t>(y) * bytesPerLine +
                                           static_cast<std::size_t>(x) * bytesPerPixel];
            // Red, green, blue from the most significant byte down.
            const unsigned char* high = byteOrder == 0 ? p + 2 : p + bytesPerPixel - 3;
            const std::uint32_t value =
                byteOrder == 0 ? (std::uint32_t{high[0]} << 16) | (std::uint32_t{high[-1]} << 8) | p[0]
                               : (std::uint32_t{high[0]} << 16) | (std::uint32_t{high[1]} << 8) | high[2];
            shot.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) +
                        static_cast<std::size_t>(x)] = value & 0xffffff;
        }
    }
    return true;
}

bool near(int a, int b, int slack) { return a - b <= slack && b - a <= slack; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: letterbox_check SHOT.xwd\n";
        return 2;
    }
    Shot shot;
    std::string error;
    if (!readXwd(argv[1], shot, error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 2;
    }
    const auto at = [&](int x, int y) {
        return shot.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) +
                           static_cast<std::size_t>(x)];
    };
    const std::uint32_t bar = at(0, 0);
    int left = shot.width;
    int right = -1;
    int top = shot.height;
    int bottom = -1;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (at(x, y) == bar) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        std::cout << "the screen is one colour: no picture\n";
        return 1;
    }
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    char summary[160];
    std::snprintf(summary, sizeof summary, "picture %dx%d at (%d, %d) on %dx%d, bars #%06x", width, height,
                  left, top, shot.width, shot.height, static_cast<unsigned>(bar));
    // Everything outside the picture is bar by construction; what remains
    // is its shape and place.
    const bool fills = near(width, shot.width, 1) || near(height, shot.height, 1);
    const bool shape = near(width * 5, height * 3, 10);
    const bool centred = near(left, shot.width - 1 - right, 2) && near(top, shot.height - 1 - bottom, 2);
    if (!fills || !shape || !centred) {
        std::cout << summary << ": "
                  << (!fills   ? "does not fill the screen"
                      : !shape ? "is not 3:5"
                               : "is not centred")
                  << "\n";
        return 1;
    }
    std::cout << "ok " << summary << "\n";
    return 0;
}
