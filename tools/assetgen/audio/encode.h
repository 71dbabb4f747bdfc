#pragma once
// Encoders for the two sound formats the game names.

#include <cstdint>
#include <string>

#include "audio/synth.h"

namespace assetgen::audio {

// Ogg Vorbis at the given VBR quality (-0.1 .. 1). The stream serial is
// fixed, so the same mix always gives the same bytes. Returns "" or an error.
std::string writeOgg(const Mix& mix, const std::string& path, float quality, uint32_t serial);

// MP3 (MPEG-1 Layer III), constant bit rate in kbit/s, with a LAME info
// frame for gapless decoders and no ID3 tag. Returns "" or an error.
std::string writeMp3(const Mix& mix, const std::string& path, int kbps);

}  // namespace assetgen::audio
