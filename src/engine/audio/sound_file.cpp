/*
 * Wraps a libsndfile handle, for reading or for writing. Both ways of opening share one
 * constructor, which also notes the format, so that frames can be worked out from the library's
 * counts of single samples.
 */
#include "engine/audio/sound_file.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include <sndfile.h>

#include "engine/audio/audio.h"

SoundFile SoundFile::Open(const std::string& path) {
    return SoundFile(path, false);
}

SoundFile SoundFile::CreateWav(const std::string& path) {
    return SoundFile(path, true);
}

SoundFile::SoundFile(const std::string& path, bool create) {
    SF_INFO info{};
    if (create) {
        info = {.samplerate = Audio::kSampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    }
    // The library keeps the outcome of an opening in globals.
    static std::mutex opening;
    // Held to the end of the constructor, so that the error text fetched below belongs to this
    // opening and not to one on another thread.
    const std::lock_guard lock(opening);
    file_.reset(sf_open(path.c_str(), create ? SFM_WRITE : SFM_READ, &info));
    if (!file_)
        throw std::runtime_error((create ? "cannot write " : "cannot read ") + path + ": " +
                                 sf_strerror(nullptr));
    // Without this, samples beyond full scale would wrap round to the other sign when turned into
    // 16-bit numbers.
    sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    channels_ = info.channels;
    sampleRate_ = info.samplerate;
    frames_ = info.frames;
}

void SoundFile::Seek(std::int64_t frame) {
    if (sf_seek(file_.get(), frame, SEEK_SET) < 0) throw std::runtime_error(sf_strerror(file_.get()));
}

std::int64_t SoundFile::Read(std::span<float> samples) {
    const sf_count_t read = sf_read_float(file_.get(), samples.data(), std::ssize(samples));
    // The count is in samples: if 6000 of 8192 stereo samples were read, the last 2192 are zeroed
    // and 3000 frames are reported.
    std::ranges::fill(samples.subspan(read), 0.f);
    return read / channels_;
}

void SoundFile::Write(std::span<const float> samples) {
    if (sf_write_float(file_.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(std::string("cannot write the recording: ") + sf_strerror(file_.get()));
    }
}

void SoundFile::Closer::operator()(sf_private_tag* file) const {
    sf_close(file);
}
