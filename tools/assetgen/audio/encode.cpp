/*
 * Turns a finished Mix into an Ogg Vorbis or MP3 file and reports failure as text, with an empty
 * string meaning success. The Ogg path feeds the encoder in chunks and writes pages as they come
 * out. The MP3 path keeps the whole stream in memory, because its first frame can only be filled
 * in once everything has been encoded. The file handle closes itself, but the codec libraries'
 * state is released by hand, so every early return has to free what was set up before it.
 */
#include "audio/encode.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace assetgen::audio {

namespace {

struct FileCloser {
    // unique_ptr calls this only for a non-null handle, so a failed fopen needs no special case.
    // The result of fclose is lost here, which is why both writers call fflush first to notice a
    // late write error.
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// An Ogg page comes as separate header and body buffers; a short write of either counts as
// failure.
bool writePage(FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

}  // namespace

std::string writeOgg(const Mix& mix, const std::string& path, float quality, uint32_t serial) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot open " + path;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, mix.channels(), kRate, quality) != 0) {
        vorbis_info_clear(&info);
        return "vorbis encoder refused the settings";
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    // Each step builds on the one before: the analysis state needs the filled-in info, and the
    // block needs the analysis state.
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    // Once a write fails, ok stays false and no more pages are written, but encoding runs on so
    // that the cleanup at the end is always reached.
    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    // Vorbis requires these three packets first and in this order; a decoder can't start without
    // them.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing, rather than waiting for full pages, ends the headers on a page of their own, so
    // audio data begins on a fresh page as the Ogg mapping for Vorbis demands.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(file.get(), page);

    const std::vector<float>& samples = mix.samples();
    const size_t frames = mix.frames();
    const size_t chunk = 4096;
    bool ended = false;
    // 10000 frames go in as 4096, 4096 and 1808, followed by a pass with n == 0. An empty mix goes
    // straight to that last pass.
    for (size_t done = 0; !ended;) {
        size_t n = std::min(chunk, frames - done);
        if (n == 0) {
            // Writing 0 frames tells libvorbis that the input is over, so it can release its last
            // blocks and mark the final packet as end of stream.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            // The encoder wants one array per channel while the mix interleaves them: in stereo,
            // frame 5 of channel 1 is samples[11].
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < mix.channels(); ++c)
                    buffer[c][i] = samples[(done + i) * mix.channels() + c];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // One chunk may yield no block or several, so this drains whatever is ready before more
        // input goes in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    ok = ok && writePage(file.get(), page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // The blocks released by the end marker were drained just above, so the loop stops here
        // even if no end-of-stream page has come out yet. The flush below writes what remains.
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(file.get(), page);

    // Released in the reverse order of setup. Pages and packets point into memory owned by the
    // libraries and are not freed separately.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (std::fflush(file.get()) != 0) ok = false;
    return ok ? "" : "cannot write " + path;
}

std::string writeMp3(const Mix& mix, const std::string& path, int kbps) {
    lame_global_flags* lame = lame_init();
    if (!lame) return "cannot start the MP3 encoder";
    lame_set_in_samplerate(lame, kRate);
    // Set explicitly because LAME may otherwise choose a lower output rate to suit a low bit rate.
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, mix.channels());
    lame_set_mode(lame, mix.channels() == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
    // Makes LAME reserve a first frame for its info tag, which is overwritten further down.
    // Automatic ID3 tags are off so that this frame sits at byte 0 of the output.
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return "MP3 encoder refused the settings";
    }

    const std::vector<float>& samples = mix.samples();
    const int frames = static_cast<int>(mix.frames());
    // 1.25 * frames + 7200 is LAME's worst case for one encode call, and the other 16384 bytes
    // leave room for the flush. For 44100 frames that makes 78709 bytes.
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * frames + 7200 + 16384));
    std::vector<float> left(frames), right(frames);
    for (int i = 0; i < frames; ++i) {
        left[i] = samples[static_cast<size_t>(i) * mix.channels()];
        // With one channel the added offset is 0, so right repeats left. In stereo, frame 10 reads
        // samples 20 and 21.
        right[i] = samples[static_cast<size_t>(i) * mix.channels() + (mix.channels() - 1)];
    }
    // lame's float interface takes samples in -1..1.
    int size = lame_encode_buffer_ieee_float(lame, left.data(), right.data(), frames, out.data(),
                                             static_cast<int>(out.size()));
    if (size < 0) {
        lame_close(lame);
        return "MP3 encoding failed";
    }
    int tail = lame_encode_flush(lame, out.data() + size, static_cast<int>(out.size()) - size);
    if (tail < 0) {
        lame_close(lame);
        return "MP3 encoding failed";
    }
    size += tail;
    // The encoder left room for its info frame at the start; fill it in now.
    unsigned char tag[4096];
    // Only valid after the flush, when the totals are known, and before lame_close frees the
    // encoder. A size of 0 means there is no tag, and the copy below then does nothing.
    size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    lame_close(lame);
    if (tagSize > static_cast<size_t>(size)) return "MP3 info frame larger than the stream";
    std::copy(tag, tag + tagSize, out.begin());

    // Opened only after encoding has succeeded, so an encoder error leaves an existing file
    // untouched.
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot open " + path;
    if (std::fwrite(out.data(), 1, static_cast<size_t>(size), file.get()) != static_cast<size_t>(size) ||
        std::fflush(file.get()) != 0) {
        return "cannot write " + path;
    }
    return "";
}

}  // namespace assetgen::audio
