/*
 * Writes float samples to a WAV file through libsndfile, which the constructor opens and the smart
 * pointer closes.
 */
#include "drive/wav_file.h"

#include <stdexcept>

#include <sndfile.h>

#include "engine/audio/audio.h"

WavFile::WavFile(const std::string& path) : path_(path), file_(nullptr, sf_close) {
    SF_INFO format{
        .samplerate = Audio::kSampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    file_.reset(sf_open(path.c_str(), SFM_WRITE, &format));
    if (!file_) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    // Without clipping, samples beyond full scale could wrap round to the opposite sign when
    // converted to 16 bits.
    sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

void WavFile::Append(std::span<const float> samples) {
    if (sf_write_float(file_.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error("cannot write " + path_ + ": " + sf_strerror(file_.get()));
}
