#include "engine/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <mutex>

#include <SDL_thread.h>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_data.h"
#include "engine/routine/threads.h"

namespace {

constexpr int kLargestDownload = 4094;

// The pixels that downloaded pictures hold between them, against Sprite::kDownloadBudget. It counts what is
// alive, which a new engine does not change, so it is not started afresh.
std::atomic<std::size_t> heldByDownloads = 0;

// False, with nothing taken, when that would overrun the budget.
bool Take(std::size_t bytes) {
    std::size_t held = heldByDownloads;
    do {
        if (bytes > Sprite::kDownloadBudget - std::min(held, Sprite::kDownloadBudget)) return false;
    } while (!heldByDownloads.compare_exchange_weak(held, held + bytes));
    return true;
}

// Long enough for a picture to have grown in to the size that it is shown at.
constexpr std::uint64_t kFramesBeforeLettingGo = 180;

struct BakedSprite {
    std::vector<float> size;
    std::vector<float> trim;                // x, y, width, height, from the top left
    std::vector<float> border{0, 0, 0, 0};  // left, top, right, bottom
    REFLECT(size, trim, border)
};

using Catalogue = std::map<std::string, std::shared_ptr<SpriteData>, std::less<>>;

Catalogue ReadCatalogue() {
    Catalogue catalogue;
    const Json index = Json::Parse(Files::Read(Resources::Path("sprites.json")));
    for (const auto& [name, entry] : index.AsMembers()) {
        const auto [size, trim, border] = entry.As<BakedSprite>();
        SpriteData& data = *(catalogue[name] = std::make_shared<SpriteData>());
        data.name = name;
        data.size = {size.at(0), size.at(1)};
        const float top = data.size.y - trim.at(1);
        data.trim = {{trim.at(0), top - trim.at(3)}, {trim.at(0) + trim.at(2), top}};
        data.middle = {{border.at(0), border.at(3)}, data.size - Vec2{border.at(2), border.at(1)}};
    }
    return catalogue;
}

const Catalogue& Baked() {
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

// Downloads are decoded one at a time, on a worker that lives as long as the engine.
std::mutex decoderMutex;
std::unique_ptr<Worker> decoder;

// Whoever waits for a download's picture hears once, with none when it could not be made: also when the
// job is dropped unrun, as the engine stops.
class DecodeAnswer {
public:
    explicit DecodeAnswer(std::function<void(Sprite)> done) : done_(std::move(done)) {}
    DecodeAnswer(const DecodeAnswer&) = delete;
    DecodeAnswer& operator=(const DecodeAnswer&) = delete;
    ~DecodeAnswer() {
        if (done_) GiveNone("the decoder has stopped");
    }

    void Give(const Sprite& sprite) {
        MainThread::Post([done = std::exchange(done_, nullptr), sprite] { done(sprite); });
    }
    void GiveNone(std::string_view why) {
        Log::Warning("A downloaded picture is not decoded: {}", why);
        Give({});
    }

private:
    std::function<void(Sprite)> done_;
};

Bitmap ReadLevel(const std::string& name, int level) {
    return Bitmap::ReadPng(Resources::Path(fmt::format("sprites/{}@{}.png", name, level)));
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite;
    if (name.empty()) return sprite;
    if (const auto found = Baked().find(name); found != Baked().end()) {
        sprite.data_ = found->second;
    } else {
        Log::Warning("no sprite is named {}", name);
    }
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return Baked().contains(name);
}

Sprite Sprite::Decode(std::string_view bytes, Vec2 cover) {
    Sprite sprite;
    auto bitmap = Bitmap::Decode(bytes, cover);
    if (!bitmap) return sprite;
    while (std::max(bitmap->width, bitmap->height) > kLargestDownload) bitmap = bitmap->Halved();

    std::size_t bytesHeld = 0;
    for (int level = 0, width = bitmap->width, height = bitmap->height; level < SpriteData::kLevels;
         ++level) {
        bytesHeld += std::size_t{1} * width * height * sizeof(Color32);
        width = (width + 1) / 2, height = (height + 1) / 2;
    }
    auto kept = std::make_shared<SpriteData>();
    if (!Take(bytesHeld)) {
        Log::Warning("A downloaded picture of {} x {} is not kept: the downloaded ones hold {} MB already",
                     bitmap->width, bitmap->height, heldByDownloads.load() >> 20);
        return sprite;
    }
    // Given back as it goes, also should making its levels run out of memory.
    kept->charged = bytesHeld;
    SpriteData& data = *(sprite.data_ = std::move(kept));
    data.size = {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
    data.trim = data.middle = {{}, data.size};
    data.downloaded[0] = std::move(*bitmap);
    for (int level = 1; level < SpriteData::kLevels; ++level)
        data.downloaded[level] = data.downloaded[level - 1].Halved();
    return sprite;
}

void Sprite::DecodeLater(std::string bytes, Vec2 cover, std::function<void(Sprite)> done) {
    auto answer = std::make_shared<DecodeAnswer>(std::move(done));
    const std::lock_guard lock(decoderMutex);
    if (!decoder) return;
    decoder->Post([bytes = std::move(bytes), cover, answer = std::move(answer)] {
        try {
            answer->Give(Decode(bytes, cover));
        } catch (const std::exception& error) {
            answer->GiveNone(error.what());
        }
        // A spoilt picture leaves SDL an error text for this thread, freed only on threads of its own.
        SDL_TLSCleanup();
    });
}

void Sprite::OpenDecoder() {
    const std::lock_guard lock(decoderMutex);
    decoder = std::make_unique<Worker>();
    // Reading the catalogue would cost the first frame milliseconds that opening the window leaves idle.
    decoder->Post([] { Baked(); });
}

void Sprite::CloseDecoder() {
    const std::lock_guard lock(decoderMutex);
    decoder.reset();
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

Vec2 Sprite::Size() const {
    return data_ ? data_->size : Vec2{};
}

Rect Sprite::Middle() const {
    return data_ ? data_->middle : Rect{};
}

std::size_t Sprite::HeldBytes() const {
    std::size_t bytes = 0;
    if (data_) {
        for (const Bitmap& level : data_->downloaded) bytes += level.pixels.size() * sizeof(Color32);
    }
    return bytes;
}

void Sprite::SavePng(const std::string& path) const {
    if (!data_) throw std::logic_error("there is no picture to save as " + path);
    // A pixel of a coarser level for each of the ones that were let go.
    const int level = data_->FinestKeptLevel();
    const Bitmap trimmed = data_->Paint(level, false);
    Bitmap whole(static_cast<int>(data_->size.x), static_cast<int>(data_->size.y));
    const int left = static_cast<int>(data_->trim.min.x);
    const int top = static_cast<int>(data_->size.y - data_->trim.max.y);
    const int height = std::min(trimmed.height << level, whole.height - top);
    const int width = std::min(trimmed.width << level, whole.width - left);
    for (int y = std::max(0, -top); y < height; ++y) {
        for (int x = std::max(0, -left); x < width; ++x) {
            // A PNG's colours are not premultiplied.
            const Color c = trimmed.At(x >> level, y >> level).ToColor();
            if (c.a > 0) whole.At(left + x, top + y) = Color32::From({c.r / c.a, c.g / c.a, c.b / c.a, c.a});
        }
    }
    whole.SavePng(path);
}

Json Sprite::ToJson() const {
    return Name();
}

void Sprite::FromJson(const Json& json) {
    *this = json.IsNull() ? Sprite() : Load(json.AsString());
}

const SpriteData::Picture& SpriteData::Choose(float pixelsPerUnit, bool rimmed) {
    // What is blown up over much of the screen is a glow, whose finest level would cost megabytes for
    // nothing.
    const float area = trim.Width() * trim.Height();
    if (area > Screen::Size().x * Screen::Size().y / 2)
        pixelsPerUnit = std::min(pixelsPerUnit, Screen::PixelScale());
    // Drawn one to one, a picture that falls between pixels goes soft: small ones can afford a finer level.
    const bool large = area * pixelsPerUnit * pixelsPerUnit > 300 * 300;
    const float wanted = pixelsPerUnit * (large ? 0.85f : 1.1f);
    int level = 0;
    while (level + 1 < kLevels && wanted * (2 << level) <= 1) ++level;

    Atlas& atlas = Atlas::Shared();
    if (name.empty()) {
        if (letGoAt == 0) letGoAt = atlas.Frame() + kFramesBeforeLettingGo;
        if (atlas.Frame() >= letGoAt) {
            LetGoOfUndrawnLevels();
            letGoAt = std::numeric_limits<std::uint64_t>::max();
        }
        level = std::max(level, FinestKeptLevel());
    }
    auto& pictures = rimmed ? rimmedPictures : plainPictures;
    // Something that pulses around the step between two levels keeps the one it has.
    const bool nearFiner = level > 0 && wanted * (1 << level) > 0.9f;
    if (nearFiner && atlas.Use(pictures[level - 1].slot)) {
        drawn[level - 1] = true;
        return pictures[level - 1];
    }
    drawn[level] = true;
    Picture& picture = pictures[level];
    if (atlas.Use(picture.slot)) return picture;

    const float pixel = 1 << level;
    const Vec2 extent = Vec2{std::ceil(trim.Width() / pixel), std::ceil(trim.Height() / pixel)} * pixel;
    picture.rim = rimmed ? pixel : 0;
    picture.covered =
        Rect{{trim.min.x, trim.max.y - extent.y}, {trim.min.x + extent.x, trim.max.y}}.Grown(picture.rim);

    // A baked sprite lives for ever; a downloaded one has to be kept until its pixels are wanted.
    std::function<Bitmap()> paint = [this, level, rimmed] { return Paint(level, rimmed); };
    if (name.empty()) paint = [kept = shared_from_this(), paint] { return paint(); };
    const Vec2 pixels = picture.covered.Size() / pixel;
    picture.slot = atlas.Reserve(std::lround(pixels.x), std::lround(pixels.y), std::move(paint), true);
    return picture;
}

Bitmap SpriteData::Paint(int level, bool rimmed) const {
    if (name.empty()) {
        int kept = level;
        while (kept > 0 && downloaded[kept].pixels.empty()) --kept;
        if (kept == level) return rimmed ? downloaded[level].Rimmed() : downloaded[level];
        Bitmap bitmap = downloaded[kept].Halved();
        while (++kept < level) bitmap = bitmap.Halved();
        return rimmed ? bitmap.Rimmed() : bitmap;
    }
    const int stored = std::min(level, kBakedLevels - 1);
    Bitmap bitmap = ReadLevel(name, stored);
    for (int i = stored; i < level; ++i) bitmap = bitmap.Halved();
    if (rimmed) bitmap = bitmap.Rimmed();
    return bitmap;
}

SpriteData::~SpriteData() {
    heldByDownloads -= charged;
}

void SpriteData::LetGoOfUndrawnLevels() {
    for (int level = 0; level < kLevels; ++level) {
        if (drawn[level]) continue;
        const std::size_t bytes = downloaded[level].pixels.size() * sizeof(Color32);
        downloaded[level] = {};
        charged -= bytes;
        heldByDownloads -= bytes;
    }
}

int SpriteData::FinestKeptLevel() const {
    int level = 0;
    while (name.empty() && level + 1 < kLevels && downloaded[level].pixels.empty()) ++level;
    return level;
}
