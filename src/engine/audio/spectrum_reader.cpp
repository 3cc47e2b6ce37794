/*
 * Tells how strong each frequency band is from a given moment of a clip on, by a real FFT over
 * twice as many frames as there are bands. A reading moves the file to that moment, takes in one
 * window and keeps the result for the next call.
 */
#include "engine/audio/spectrum_reader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <kiss_fftr.h>

SpectrumReader::SpectrumReader(AudioClip clip, std::size_t bands)
    : clip_(clip),
      file_(SoundFile::Open(clip.Path())),
      window_(bands * 2),
      frames_(window_.size() * file_.Channels()),
      windowed_(window_.size()),
      bins_((bands + 1) * 2) {
    const int size = static_cast<int>(window_.size());
    for (int i = 0; i < size; ++i) {
        const float turn = 2 * std::numbers::pi_v<float> * i / size;
        // Fades both ends of the window to almost nothing, 0.00006 at the first sample against 1
        // in the middle. Cut off hard, a tone would spill over into far bands.
        window_[i] = 0.35875f - 0.48829f * std::cos(turn) + 0.14128f * std::cos(2 * turn) -
                     0.01168f * std::cos(3 * turn);
    }
    // The first call only says how much room the plan takes.
    std::size_t bytes = 0;
    kiss_fftr_alloc(size, 0, nullptr, &bytes);
    plan_.resize(bytes / sizeof(std::max_align_t) + 1);
    kiss_fftr_alloc(size, 0, plan_.data(), &bytes);
}

void SpectrumReader::Read(double seconds, std::span<float> bands) {
    // Past the end the last frame is used. An empty file gives -1, which analysedFrame_ starts
    // with, so nothing is read and the bands stay 0.
    const auto frame = std::min(static_cast<std::int64_t>(seconds * file_.SampleRate()), file_.Frames() - 1);
    // Asking again about the same moment must not seek back.
    if (frame != analysedFrame_) Analyse(frame);
    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i] = std::hypot(bins_[2 * i], bins_[2 * i + 1]) / bands.size();
}

void SpectrumReader::Analyse(std::int64_t frame) {
    analysedFrame_ = frame;
    MoveTo(frame);
    nextFrame_ += file_.Read(frames_);
    for (std::size_t i = 0; i < window_.size(); ++i)
        windowed_[i] = frames_[i * file_.Channels()] * window_[i];
    kiss_fftr(reinterpret_cast<kiss_fftr_cfg>(plan_.data()), windowed_.data(),
              reinterpret_cast<kiss_fft_cpx*>(bins_.data()));
}

void SpectrumReader::MoveTo(std::int64_t frame) {
    // Reading on is much cheaper than seeking in a compressed file.
    if (frame < nextFrame_ || frame > nextFrame_ + file_.SampleRate() / 4) {
        file_.Seek(frame);
        nextFrame_ = frame;
    }
    while (nextFrame_ < frame) {
        const std::int64_t skip = std::min(frame - nextFrame_, std::int64_t{std::ssize(window_)});
        file_.Read(std::span(frames_).first(skip * file_.Channels()));
        nextFrame_ += skip;
    }
}
