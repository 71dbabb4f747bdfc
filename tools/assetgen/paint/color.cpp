/*
 * Does the colour arithmetic and reads a colour from text; channels run from 0 to 1, and nothing
 * here clamps them.
 */
#include "paint/color.h"

#include <map>

namespace assetgen {

Rgba Rgba::lighter(double t) const {
    Rgba target = t >= 0 ? Rgba{1, 1, 1, a} : Rgba{0, 0, 0, a};
    double k = t >= 0 ? t : -t;
    return {r + (target.r - r) * k, g + (target.g - g) * k, b + (target.b - b) * k, a};
}

// Alpha is blended too, while lighter keeps it; a t of 0 gives this colour and 1 gives o.
Rgba Rgba::mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba Rgba::gray() const {
    double y = 0.30 * r + 0.59 * g + 0.11 * b;
    // The weights above add up to 1, so black lands on 0.35 and white on 0.80.
    y = 0.35 + y * 0.45;  // flatter and lighter, so grey pictures read as "not yet"
    return {y, y, y, a};
}

Rgba parseColor(const std::string& text, const Rgba& fallback) {
    static const std::map<std::string, Rgba> names = {
        {"cocoa", palette::kCocoa},         {"cream", palette::kCream},
        {"white", palette::kWhite},         {"berry", palette::kBerry},
        {"tangerine", palette::kTangerine}, {"sun", palette::kSun},
        {"leaf", palette::kLeaf},           {"sky", palette::kSky},
        {"grape", palette::kGrape},         {"rose", palette::kRose},
        {"mint", palette::kMint},           {"ink", palette::kInk},
        {"gold", palette::kGold},
    };
    if (auto it = names.find(text); it != names.end()) return it->second;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return fallback;
    auto hex = [&](size_t i) { return std::stoi(text.substr(i, 2), nullptr, 16) / 255.0; };
    try {
        // "#FF8000" gives 1.0, 128/255 and 0 with alpha 1; a pair that stoi cannot read throws and
        // yields the fallback.
        return {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0};
    } catch (...) {
        return fallback;
    }
}

}  // namespace assetgen
