/*
 * Asks the speaker how its device is doing, once a second when the answer is settled, and tells
 * the caller whether a new speaker is wanted. A flag kept between calls lets a loss and a return
 * be logged once each.
 */
#include "engine/audio/device_watch.h"

#include <utility>

#include "engine/platform/log.h"

namespace {

constexpr std::chrono::seconds kLookEvery{1};

}  // namespace

bool DeviceWatch::WantsNewSpeaker(const Speaker& speaker) {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) return false;
    const Speaker::Link link = speaker.CheckDevice();
    // A device that takes long to open is waited for, not opened a second time.
    if (link == Speaker::Link::Opening) return false;
    // Set only after a settled answer, so a device still opening is asked about on the next call.
    nextLook_ = now + kLookEvery;

    switch (link) {
        case Speaker::Link::Open:
            if (std::exchange(missing_, false)) Log::Info("The sound device is back");
            return false;
        case Speaker::Link::Missing:
            if (!std::exchange(missing_, true)) Log::Warning("No sound device: the game plays on in silence");
            return true;
        case Speaker::Link::Gone:
            if (!std::exchange(missing_, true))
                Log::Warning("The sound device has gone: the game plays on in silence until there is one");
            return true;
        case Speaker::Link::Opening: break;
    }
    return false;
}
