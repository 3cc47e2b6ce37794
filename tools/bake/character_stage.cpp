/*
 * Cuts the SVGs of body parts into a sprite for each layer, then puts those together by the rig
 * into skeletons, cards and portraits. The parts are loaded first, when the baker is constructed,
 * and looks then point to them. Each section of figures.json becomes looks, which are lists of
 * parts, and animations, which are names of moves. WriteSkeleton() joins these with the rig and
 * writes the JSON, while the pictures are drawn from the same sprites at rest.
 */
#include <nlohmann/json.hpp>

#include "bake/collage.h"
#include "bake/moves.h"
#include "bake/stages.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr double kCardSide = 200;
constexpr double kPortraitSide = 240;
constexpr double kMargin = 4;
// In a portrait the face looks out from the top left, over its instrument.
constexpr cairo_rectangle_t kFaceBox{2, 2, 224, 184};
// Both boxes end inside the portrait's side of 240: this one at 78 + 160 = 238 across and 126 +
// 112 = 238 down.
constexpr cairo_rectangle_t kInstrumentBox{78, 126, 160, 112};

// One SVG under art/parts/, named by its path there: "head/head3_nor".
struct Part {
    // The folder gives the kind and the file's stem the skin: "head/head3_nor" is of kind "head"
    // with skin "head3_nor".
    std::string kind;
    std::string skin;
    std::map<std::string, std::string> sprites;  // By layer.
};

using Look = std::vector<const Part*>;
using Skins = std::map<std::string, Look>;
using Animations = std::map<std::string, std::string>;  // The move that each plays.

// Holds the rig, the moves and the parts that the skeletons share. Looks keep bare pointers into
// `parts_`, which stay good because a std::map does not move its entries and none is removed.
class CharacterBaker {
public:
    CharacterBaker(Context& context, const SourceNode& rig, const SourceNode& moves)
        : context_(context), rig_(rig), moves_(moves) {
        const fs::path folder = context.sources / "art" / "parts";
        for (const fs::path& file : ListFiles(folder, ".svg")) AddPart(NameWithin(folder, file), file);
    }

    // A skeleton for each kind of part, with a skin and a card for each file named after the kind.
    void BakeMixParts(const SourceNode& mix) {
        Animations animations{{"idle", "idle"}};
        for (const SourceNode& dance : mix["dances"].Items()) {
            // A dance named "x" becomes the animations "x_nor" and "x_hor", and both must exist as
            // moves.
            for (const char* suffix : {"_nor", "_hor"}) {
                animations[dance.Text() + suffix] = MoveName(dance, suffix);
            }
        }
        for (const SourceNode& entry : mix["kinds"].Items()) {
            const std::string kind = entry.Text();
            Skins skins;
            for (const auto& [name, part] : parts_) {
                // A file whose name does not begin with its kind gets no skin or card here, but a
                // figure can still name it.
                if (part.kind != kind || !part.skin.starts_with(kind)) continue;
                skins[part.skin] = {&part};
                // A mix made outside any theme asks for skins without a suffix, and gets the classic ones.
                if (part.skin.ends_with("_nor")) skins[part.skin.substr(0, part.skin.rfind('_'))] = {&part};
                // Under the file's full name alone: the shorter skin name gets no card of its own.
                context_.AddSprite("cards/" + part.skin, Picture(kCardSide, {&part}));
            }
            if (skins.empty()) throw entry.Fault("there are no parts of this kind");
            WriteSkeleton(kind, skins, animations);
        }
    }

    void BakeDefault(const SourceNode& figure) {
        WriteSkeleton("default", {{"default", ReadLook(figure["parts"])}}, ReadAnimations(figure));
    }

    void BakeCastMember(const std::string& name, const SourceNode& figure) {
        const Part& instrument = FindPart(figure["instrument"]);
        Look whole = ReadLook(figure["face"]);
        AddPortraits(name, whole, instrument);
        // The spooky face is for portraits; the skeleton below has one skin, made with the plain
        // face.
        AddPortraits(name + "_hor", ReadLook(figure["spookyFace"]), instrument);

        // Added after the portraits, which take the face without the body. The place in a look
        // does not set the draw order, as the rig's slots do that.
        whole.insert(whole.end(), {&FindPart(figure["body"]), &instrument});
        WriteSkeleton(name, {{"S0", whole}}, ReadAnimations(figure));
    }

private:
    // Each layer is a group at the top of the document, and becomes a sprite by hiding all the others.
    void AddPart(const std::string& name, const fs::path& file) {
        Part& part = parts_[name] = {file.parent_path().filename().string(), file.stem().string()};
        const std::string svg = ReadFile(file);
        // The last closing tag is the document's own, and the style goes in just before it.
        const std::size_t end = svg.rfind("</svg>");
        if (end == svg.npos) throw Error(file, "is not an SVG document");

        for (const Rig::Slot& slot : rig_.slots) {
            if (slot.kind != part.kind) continue;
            for (const std::string& layer : slot.layers) {
                if (svg.find(" id=\"" + layer + "\"") == svg.npos) {
                    // An optional slot may lack a layer; any other slot of this kind needs all of
                    // its layers in the file.
                    if (!slot.optional) throw Error(file, layer, "there is no group with this id");
                } else if (part.sprites.emplace(layer, "parts/" + name + "/" + layer).second) {
                    // For a layer "x" the rule is "svg > :not(#x) {display: none}". The group must
                    // be a direct child of the root, or it is hidden along with its parent. Slots
                    // of one kind can share a layer, and emplace() above lets it be drawn just
                    // once, as "parts/head/head3_nor/x" for instance.
                    const std::string style = "<style>svg > :not(#" + layer + ") {display: none}</style>";
                    context_.AddSprite(part.sprites[layer],
                                       SpriteFromSvg(std::string(svg).insert(end, style), file));
                }
            }
        }
        if (part.sprites.empty()) throw Error(file, "the rig has no slot for anything in it");
    }

    const Part& FindPart(const SourceNode& name) const {
        const auto found = parts_.find(name.Text());
        if (found == parts_.end()) throw name.Fault("no part named \"" + name.Text() + "\"");
        return found->second;
    }

    Look ReadLook(const SourceNode& names) const {
        Look look;
        for (const SourceNode& name : names.Items()) look.push_back(&FindPart(name));
        if (look.empty()) throw names.Fault("is empty");
        return look;
    }

    std::string MoveName(const SourceNode& source, const std::string& suffix = "") const {
        const std::string name = source.Text() + suffix;
        // Checked while the source node is at hand, so that the fault names the place that asked
        // for the move.
        if (!moves_.Has(name)) throw source.Fault("no move named \"" + name + "\"");
        return name;
    }

    Animations ReadAnimations(const SourceNode& figure) const {
        Animations animations;
        for (const auto& [name, move] : figure["animations"].Members()) animations[name] = MoveName(move);
        return animations;
    }

    // The name of the sprite that a look has for one layer of a slot, or null.
    static const std::string* SpriteOf(const Look& look, const Rig::Slot& slot, const std::string& layer) {
        for (const Part* part : look) {
            // If two parts of a look are of one kind, the first that has the layer wins.
            if (part->kind == slot.kind && part->sprites.contains(layer)) return &part->sprites.at(layer);
        }
        return nullptr;
    }

    // The look at rest, in draw order.
    std::vector<Cutout::Layer> Layers(const Look& look) const {
        std::vector<Cutout::Layer> layers;
        for (const Rig::Slot& slot : rig_.slots) {
            // A slot shows its first layer at rest, the same one that WriteSkeleton() gives as its
            // attachment. A slot that the look does not fill is passed over.
            if (const std::string* sprite = SpriteOf(look, slot, slot.layers[0])) {
                layers.push_back({context_.sprites.at(*sprite), slot.mirrored});
            }
        }
        return layers;
    }

    Sprite Picture(double side, const Look& look) const {
        // The margin comes off both sides: a card of 200 leaves a box of 192 by 192 at (4, 4).
        return Collage(side, {{Layers(look), {kMargin, kMargin, side - 2 * kMargin, side - 2 * kMargin}}});
    }

    void AddPortraits(const std::string& name, const Look& face, const Part& instrument) {
        // The first layer is the instrument itself; any others are the sticks that it is played with.
        const Cutout emblem{{Layers({&instrument}).front()}, kInstrumentBox, 1};
        // The plain name is the portrait with the instrument, and "_icon" the face alone.
        context_.AddSprite(name, Collage(kPortraitSide, {{Layers(face), kFaceBox, 0.25}, emblem}));
        context_.AddSprite(name + "_icon", Picture(kPortraitSide, face));
    }

    json Attachments(const Look& look, const Rig::Slot& slot) const {
        // The rig gives both points in the same space, and an attachment is placed from its bone:
        // a centre at (10, 130) on a bone at (10, 100) becomes (0, 30).
        const Rig::Point centre = rig_.centres.at(slot.kind);
        const Rig::Point bone = rig_.FindBone(slot.bone)->at;
        json attachments;
        for (const std::string& layer : slot.layers) {
            if (const std::string* sprite = SpriteOf(look, slot, layer)) {
                attachments[layer] = {
                    {"sprite", *sprite}, {"x", centre.x - bone.x}, {"y", centre.y - bone.y}};
                // A mirrored slot turns the shared sprite over instead of having one of its own.
                if (slot.mirrored) attachments[layer]["scaleX"] = -1;
            }
        }
        return attachments;
    }

    // Keeps only the slots that the skins fill and the bones that carry them: a stage poses dozens of these.
    void WriteSkeleton(const std::string& name, const Skins& skins, const Animations& animations) {
        json skeleton;
        std::map<std::string, std::set<std::string>> kept;
        for (const Rig::Slot& slot : rig_.slots) {
            for (const auto& [skin, look] : skins) {
                json attachments = Attachments(look, slot);
                // A json value that nothing was written to is null, which counts as empty: this
                // skin has nothing for the slot.
                if (attachments.empty()) continue;
                skeleton["skins"][skin][slot.name] = std::move(attachments);
                kept["slots"].insert(slot.name);
            }
            // Asked after the skins have been gone through, since one of them is enough to keep
            // the slot.
            if (!kept["slots"].contains(slot.name)) continue;
            skeleton["slots"].push_back(
                {{"name", slot.name}, {"bone", slot.bone}, {"attachment", slot.layers[0]}});
            // Goes up to the root, so that a bone that is kept has its parents kept too.
            for (auto* bone = rig_.FindBone(slot.bone); bone; bone = rig_.FindBone(bone->parent)) {
                kept["bones"].insert(bone->name);
            }
        }

        for (const Rig::Bone& bone : rig_.bones) {
            if (!kept["bones"].contains(bone.name)) continue;
            const Rig::Bone* parent = rig_.FindBone(bone.parent);
            // The rig holds absolute places and the skeleton wants them from the parent: a bone at
            // (30, 150) under one at (30, 100) is written as (0, 50). A bone without a parent
            // counts from zero.
            const Rig::Point origin = parent ? parent->at : Rig::Point{};
            json entry{{"name", bone.name}, {"x", bone.at.x - origin.x}, {"y", bone.at.y - origin.y}};
            if (parent) entry["parent"] = parent->name;
            skeleton["bones"].push_back(std::move(entry));
        }

        for (const auto& [animationName, move] : animations) {
            // The move is expanded for the whole rig, and the loop below takes over the tracks of
            // kept bones and slots, so that no track is written for one that this skeleton lacks.
            const json whole = ExpandMove(moves_, move, rig_);
            json& animation = skeleton["animations"][animationName] = {{"duration", whole["duration"]}};
            for (const auto& [group, targets] : kept) {
                for (const std::string& target : targets) {
                    // `whole` is const, so [] cannot add a group that is missing: ExpandMove() has
                    // to give both "bones" and "slots".
                    if (whole[group].contains(target)) animation[group][target] = whole[group][target];
                }
            }
        }
        context_.output.Write("skeletons/" + name + ".json", skeleton.dump());
        context_.skeletons.insert(name);
    }

    Context& context_;
    Rig rig_;
    SourceNode moves_;
    std::map<std::string, Part> parts_;
};

}  // namespace

void BakeCharacters(Context& context) {
    const fs::path folder = context.sources / "skeletons";
    // Sources without this folder have no characters, which is not an error.
    if (!fs::exists(folder)) return;
    const json rig = ReadJson(folder / "rig.json");
    const json moves = ReadJson(folder / "moves.json");
    const json document = ReadJson(folder / "figures.json");
    const SourceNode figures(document, folder / "figures.json");

    CharacterBaker baker(context, {rig, folder / "rig.json"}, {moves, folder / "moves.json"});
    baker.BakeMixParts(figures["mix"]);
    baker.BakeDefault(figures["default"]);
    // The prefix goes into the names of sprites and skeletons alike: a member "x" gets the sprites
    // "cast/x" and "cast/x_icon" and the file "skeletons/cast/x.json".
    for (const auto& [name, figure] : figures["cast"].Members()) baker.BakeCastMember("cast/" + name, figure);
}

}  // namespace bake
