/*
 * Turns stereo frames into an Ogg Vorbis stream held in memory. The constructor writes the
 * headers, Add feeds the encoder and moves finished packets into pages, and the pages are appended
 * to one string. That string is complete only after an Add with no frames, which EncodeOgg makes
 * last.
 */
#include "bake/music/ogg.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace bake::music {
namespace {

constexpr float kQuality = 0.6f;
constexpr size_t kPiece = 4096;  // The encoder copies its first piece to the stack.

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0)
            throw std::runtime_error("cannot set up the Vorbis encoder");
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        // The stream's serial number is fixed, since a random one would make the bytes differ from
        // run to run.
        ogg_stream_init(&stream_, 1);

        vorbis_comment noComment{};
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&state_, &noComment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushing closes the page early, because Vorbis audio has to begin on a fresh page after
        // the headers.
        TakePages(ogg_stream_flush);
    }

    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // The library's structs point at one another and own memory, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // No frames at all end the stream.
    void Add(const Frame* frames, int count) {
        float** sides = vorbis_analysis_buffer(&state_, count);
        for (int i = 0; i < count; ++i)
            for (size_t side : {0, 1}) sides[side][i] = frames[i][side];
        // A count of 0 tells the encoder that the sound is over; the loop above then never reads
        // frames, which may be null.
        vorbis_analysis_wrote(&state_, count);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;)
                ogg_stream_packetin(&stream_, &packet);
            // Only full pages come out here, until the packet that ends the stream releases the
            // remainder.
            TakePages(ogg_stream_pageout);
        }
    }

    const std::string& Bytes() const { return bytes_; }

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream_, &page) != 0;) {
            bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const Audio& audio) {
    Encoder encoder;
    for (size_t at = 0; at < audio.size(); at += kPiece)
        encoder.Add(&audio[at], static_cast<int>(std::min(kPiece, audio.size() - at)));
    encoder.Add(nullptr, 0);
    return encoder.Bytes();
}

}  // namespace bake::music
