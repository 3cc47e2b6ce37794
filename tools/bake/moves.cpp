/*
 * Turns a move written in beats into animation JSON timed in seconds. ExpandMove has Gather fill a
 * map of tracks by target and property, first from the moves named under "with", then from the
 * move itself. ReadTrack checks a track against the rig, and Mirrored may derive a left twin from
 * it. Repeat then lays the track's period end to end over the move. The lengths nest: a period
 * divides the move, and the move divides the loop.
 */
#include "bake/moves.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using nlohmann::json;

constexpr double kSecondsPerBeat = 0.6;
constexpr double kBeatsPerLoop = 16;
constexpr int kDeepestNesting = 8;

struct Key {
    double beat;
    json values;  // What follows the time in the baked key.
};

struct Track {
    double every;
    std::vector<Key> keys;  // Within one period, the first on beat 0.
};

using Tracks = std::map<std::pair<std::string, std::string>, Track>;  // By bone or slot, and property.

bool Divides(double part, double whole) {
    // The test is exact, so 0.5 divides 16 but 0.1 does not, being stored slightly too large.
    // Checking `part` first keeps a zero out of fmod.
    return part > 0 && part <= whole && std::fmod(whole, part) == 0;
}

json ReadPose(const SourceNode& key, std::size_t numbers) {
    static const std::set<std::string> kEases = {"linear", "step", "in", "out", "inout", "back"};
    const auto items = key.Items();
    // The beat comes first and the ease may be left out: a rotate key of 0 and 30 gives the values
    // 30 and "inout". ReadTrack reads the beat itself.
    if (items.size() != numbers + 1 && items.size() != numbers + 2) {
        throw key.Fault("expected a beat, " + std::to_string(numbers) + " number(s) and perhaps an ease");
    }
    json values;
    for (std::size_t i = 1; i <= numbers; ++i) values.push_back(items[i].Number());
    const std::string ease = items.size() > numbers + 1 ? items.back().Text() : "inout";
    if (!kEases.contains(ease)) throw key.Fault("no ease named \"" + ease + "\"");
    values.push_back(ease);
    return values;
}

json ReadLayer(const SourceNode& key, const Rig::Slot& slot) {
    const auto items = key.Items();
    if (items.size() != 2 || std::ranges::count(slot.layers, items[1].Text()) == 0) {
        throw key.Fault("expected a beat and a layer of the slot");
    }
    return json::array({items[1].Text()});
}

Track ReadTrack(const SourceNode& source, const std::string& target, const std::string& property,
                const Rig& rig) {
    const Rig::Slot* slot = property == "show" ? rig.FindSlot(target) : nullptr;
    const bool isPose = property == "rotate" || property == "translate" || property == "scale";
    if (!slot && !(isPose && rig.FindBone(target))) {
        throw source.Fault("expected BONE.rotate, BONE.translate, BONE.scale or SLOT.show of the rig");
    }
    Track track{source["every"].Number()};
    for (const SourceNode& key : source["keys"].Items()) {
        json values = slot ? ReadLayer(key, *slot) : ReadPose(key, property == "rotate" ? 1 : 2);
        const double beat = key.Items()[0].Number();
        // A key on `every` itself would fall on the first key of the next repeat, so beats stop
        // short of it.
        const bool inOrder = track.keys.empty() ? beat == 0 : beat > track.keys.back().beat;
        if (!inOrder || beat >= track.every)
            throw key.Fault("beats must rise from 0 and stay below \"every\"");
        track.keys.push_back({beat, std::move(values)});
    }
    if (track.keys.empty()) throw source.Fault("has no keys");
    return track;
}

// The same motion for the other side of the body, some beats later.
Track Mirrored(Track track, const std::string& property, const SourceNode& delay) {
    for (Key& key : track.keys) {
        // With keys on 0 and 2, a period of 4 and a delay of 2, the keys swap places, hence the
        // sort below. A delay of 1 would put them on 1 and 3, leaving beat 0 empty.
        key.beat = std::fmod(key.beat + delay.Number(), track.every);
        // The first value is the angle or the sideways shift, which changes sign on the other
        // side; a vertical shift stays.
        if (property != "scale") key.values[0] = -key.values[0].get<double>();
    }
    std::ranges::sort(track.keys, {}, &Key::beat);
    if (track.keys[0].beat != 0) throw delay.Fault("must bring one of the keys onto beat 0");
    return track;
}

// Later tracks replace earlier ones, so a move overrides those it is made with.
void Gather(Tracks& tracks, const SourceNode& moves, const SourceNode& move, const Rig& rig, int depth) {
    // Moves that include one another would recurse without end; the depth limit stops them.
    if (depth > kDeepestNesting) throw move.Fault("is made with itself");
    if (move.Has("with")) {
        for (const SourceNode& other : move["with"].Items()) {
            if (!moves.Has(other.Text())) throw other.Fault("no move named \"" + other.Text() + "\"");
            Gather(tracks, moves, moves[other.Text()], rig, depth + 1);
        }
    }
    for (const auto& [name, source] : move["tracks"].Members()) {
        // Without a dot both parts become the whole name, as npos + 1 is 0; ReadTrack then meets a
        // property such as "arm" and throws.
        const std::string target = name.substr(0, name.find('.'));
        const std::string property = name.substr(name.find('.') + 1);
        // A map keeps its references valid as it grows, so `track` can still be read while the
        // twin is added.
        const Track& track = tracks[{target, property}] = ReadTrack(source, target, property, rig);
        if (!source.Has("left")) continue;

        // Swaps the last letter: "armR" gives "armL". A bone already ending in L is its own twin
        // and is refused.
        const std::string twin = target.substr(0, target.size() - 1) + "L";
        if (property == "show" || twin == target || !rig.FindBone(twin)) {
            throw source["left"].Fault("only a bone with a left twin can have this");
        }
        tracks[{twin, property}] = Mirrored(track, property, source["left"]);
    }
}

double Seconds(double beats) {
    // Whole milliseconds hide rounding noise: 3 beats give 1.8, not 1.7999999999999998.
    return std::round(beats * kSecondsPerBeat * 1000) / 1000;
}

// Ends on the first key again, so that the loop has no seam.
json Repeat(const Track& track, double beats) {
    json keys;
    const auto add = [&](double beat, json values) {
        values.insert(values.begin(), Seconds(beat));
        keys.push_back(std::move(values));
    };
    // With a period of 4, keys on 0 and 2 and 8 beats, this gives beats 0, 2, 4 and 6; the closing
    // key lands on 8.
    for (double start = 0; start < beats; start += track.every) {
        for (const Key& key : track.keys) add(start + key.beat, key.values);
    }
    add(beats, track.keys[0].values);
    return keys;
}

}  // namespace

json ExpandMove(const SourceNode& moves, const std::string& name, const Rig& rig) {
    const SourceNode move = moves[name];
    const double beats = move["beats"].Number();
    if (!Divides(beats, kBeatsPerLoop)) throw move["beats"].Fault("must divide the 16 beats of a loop");

    Tracks tracks;
    Gather(tracks, moves, move, rig, 0);
    json animation{{"duration", Seconds(beats)}, {"bones", json::object()}, {"slots", json::object()}};
    for (const auto& [key, track] : tracks) {
        const auto& [target, property] = key;
        // Checked here because a track may come from another move, whose own "beats" is not read:
        // a period of 4 fits a move of 8 beats but not one of 2.
        if (!Divides(track.every, beats)) {
            throw move.Fault("\"every\" of " + target + "." + property + " does not divide its beats");
        }
        json& keys = property == "show" ? animation["slots"][target]["attachment"]
                                        : animation["bones"][target][property];
        keys = Repeat(track, beats);
    }
    return animation;
}

}  // namespace bake
