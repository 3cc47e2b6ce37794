#include "game/mix/body_manager.h"
#include "game/mix/mode_mix_control.h"
#include "game/mix/move_model.h"
#include "scenes/common/character.h"
#include "scenes/mix/mix_pieces.h"

namespace mix {
namespace {

constexpr Vec2 kFigureSize{680, 880};
// The whole head and more, for small fingers: only one part can be touched at a time.
constexpr Vec2 kGrabSize{640, 520};

// A part that squashes about its own middle, `height` above the feet. It is anchored there, so that at rest
// all parts have the same anchored position and a mix's offsets are zero.
ui::Node AddPart(ui::Node figure, const char* name, float height) {
    return figure.AddChild(name).Size(kGrabSize).At({0.5f, height / kFigureSize.y}, 0, 0);
}

// `box` is how far from rest it may go.
Ref<MoveModel> AddHandle(ui::Node figure, const char* name, float height, Rect box, TypeOption type,
                         Ref<BodyPart>& part) {
    const ui::Node node = AddPart(figure, name, height);
    node.Add<Graphic>();
    auto& handle = node.Add<MoveModel>();
    handle.rectrans = node;
    handle.CanDrag = type != TypeOption::Head;
    handle.minX = box.min.x;
    handle.maxX = box.max.x;
    handle.minY = box.min.y;
    handle.maxY = box.max.y;
    part = ui::MakeBodyPart(node, type, height);
    return handle;
}

}  // namespace

void AddMixedCharacter(ui::Node arena, ModeMixControl& screen) {
    // It grows out of the podium.
    const ui::Node figure = arena.AddChild("bodyManager").Size(kFigureSize).Pivot(ui::kBottom).Scale(0.3f);
    figure.GetTransform().SetAnchoredPosition(kFeet);
    auto& character = figure.Add<BodyManager>();
    character.tfStart = arena.AddChild("tfStart").At(0, -640);
    character.tfPosBody = arena.AddChild("tfPosBody").At(kFeet.x, kFeet.y);
    screen.bodyManager = character;

    using enum TypeOption;
    LsBody& parts = character.lsbodyGame;
    parts.Body = ui::MakeBodyPart(AddPart(figure, "Body", 0), Body);
    screen.moveHead = AddHandle(figure, "moveHead", 520, {}, Head, parts.Head);
    screen.moveEye = AddHandle(figure, "moveEye", 555, {{-55, -40}, {55, 65}}, Eyea, parts.eyea);
    screen.moveMouth = AddHandle(figure, "moveMouth", 415, {{-70, -30}, {70, 45}}, Mouth, parts.Mouth);
    screen.moveItem = AddHandle(figure, "moveItem", 600, {{-40, -40}, {40, 60}}, HeadPhone, parts.HeadPhone);
}

}  // namespace mix
