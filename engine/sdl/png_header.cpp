/*
 * Reads the first 24 bytes of a file through SDL and turns them into a picture size when they have
 * the shape of a PNG header. The file is closed before the bytes are checked, so a rejected header
 * leaves nothing open.
 */
#include "engine/sdl/png_header.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace engine::sdl {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the IHDR chunk's length, type, width and height.
constexpr std::size_t kHeaderBytes = 24;
// The format allows at most 2^31 - 1; anything near it is a broken file.
constexpr std::uint32_t kMaxSide = 1u << 16;

// PNG stores numbers high byte first: 00 00 01 40 gives 256 + 64 = 320, whatever the machine's
// byte order.
std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<Size> readPngSize(const std::string& fullPath) {
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::array<std::uint8_t, kHeaderBytes> bytes{};
    const std::size_t read = SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    if (read != bytes.size()) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return std::nullopt;
    // The first chunk of a PNG is IHDR with 13 data bytes; otherwise the offsets below would not
    // hold the sides.
    if (bigEndian(&bytes[8]) != 13 ||
        std::string_view(reinterpret_cast<const char*>(&bytes[12]), 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian(&bytes[16]);
    const std::uint32_t height = bigEndian(&bytes[20]);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine::sdl
