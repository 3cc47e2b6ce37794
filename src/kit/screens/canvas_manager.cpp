/*
 * Turns screen names into instances on layer holders. Push() makes sure that the name has a
 * template, then takes a hidden instance or creates one, moves it to the front and runs Init().
 * ListUI keeps the instances made here, while DictUIDisabled holds those that wait for reuse.
 * OnCreate() must run before a Push(), since it builds the holders.
 */
#include "kit/screens/canvas_manager.h"

#include <algorithm>

#include "core/event_dispatcher.h"
#include "engine/assets/resources.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace Vantrel::UIManager {

void CanvasManager::OnCreate() {
    SingletonComponent::OnCreate();
    for (const CanvasPrefAssetItem& row : Serializers.uiAsset) {
        // The first row of a key wins. MakeKnown() asks the shared table only for names not learnt
        // here, so the scene's row also beats the table's.
        if (!DictUIPref.ContainsKey(row.key)) Learn(row.key, row.type, row.ui);
    }
    if (!canvas) canvas = GetObject().Get<Canvas>();
    if (!canvasScaler) canvasScaler = GetObject().Get<CanvasScaler>();
    aspect = Screen::Size().x / Screen::Size().y;

    // Holders are added in enum order, which puts Popup over Menu and AlwaysOnTop over both.
    for (const eUIType layer : EnumValues<eUIType>()) {
        Object& holder = GetObject().AddChild(EnumName(layer));
        holder.GetTransform().Stretch();
        DictMenu[layer] = holder;
    }
}

void CanvasManager::OnStart() {
    // Loops over a copy, because a screen's Init() may call SetStartMenus() and replace the list.
    for (const eUIName name : std::vector(startMenu)) {
        if (name != eUIName::None) Push(name);
    }
    PostEvent(this, EventID::UpdateCanvas);
}

BaseUI& CanvasManager::Push(eUIName identifier, const UIArgs& args) {
    if (!MakeKnown(identifier))
        throw std::logic_error("no template shows the screen " + EnumName(identifier));
    BaseUI* hidden = TakeHidden(identifier);
    if (hidden) hidden->GetObject().SetActive(true);
    BaseUI& ui = hidden ? *hidden : MakeInstance(identifier);
    ui.GetObject().SetAsLastSibling();
    ui.Init(args);
    return ui;
}

void CanvasManager::Pop(BaseUI& ui) {
    // A second Pop() of a hidden screen does nothing.
    if (!ui.GetObject().ActiveSelf()) return;
    ui.GetObject().SetActive(false);
    auto& hidden = DictUIDisabled[ui.uiName];
    // It is there already if somebody switched it on behind the manager's back.
    std::erase(hidden, &ui);
    hidden.emplace_back(ui);
}

void CanvasManager::Pop(eUIName identifier) {
    // Goes through the screen's virtual Pop(), so that an override gets its say; the base version
    // leads back to Pop(BaseUI&).
    if (BaseUI* ui = FindEnabling(identifier)) ui->Pop();
}

void CanvasManager::Pop(eUIType identifier) {
    for (const eUIName name : DictUIPref.Keys()) {
        if (BaseUI* ui = FindOnLayer(name, identifier)) ui->Pop();
    }
}

BaseUI* CanvasManager::FindEnabling(eUIName identifier) {
    // MakeKnown() has filled DictUIType when it returns true, so at() finds the name. Merely
    // asking may therefore load a template.
    return MakeKnown(identifier) ? FindOnLayer(identifier, DictUIType.at(identifier)) : nullptr;
}

bool CanvasManager::IsHaveUIShowing(eUIType UIType) {
    return std::ranges::any_of(DictUIPref.Keys(), [&](eUIName name) { return FindOnLayer(name, UIType); });
}

void CanvasManager::Learn(eUIName identifier, eUIType layer, Template ui) {
    DictUIPref.Add(identifier, std::move(ui));
    DictUIType[identifier] = layer;
}

bool CanvasManager::MakeKnown(eUIName identifier) {
    if (DictUIPref.ContainsKey(identifier)) return true;
    // A missing table counts as an empty one. A failed lookup is not remembered, so the next call
    // searches again.
    const auto rows =
        Resources::Find<CanvasPrefTable>("CanvasPrefTable").value_or(CanvasPrefTable()).Serializers;
    const auto row = std::ranges::find(rows, EnumName(identifier), &UISerializer::key);
    if (row == rows.end()) return false;
    const Template ui = Template::Load(row->settingUI.resourcePath);
    if (!ui) return false;
    Learn(identifier, row->settingUI.UIType, ui);
    return true;
}

BaseUI* CanvasManager::FindOnLayer(eUIName identifier, eUIType layer) {
    // Instances stand in the order of their creation, so the oldest active one is found. A
    // reference may be null, hence the check.
    for (BaseUI* ui : ListUI[identifier]) {
        if (ui && ui->GetObject().ActiveSelf() && ui->uiType == layer) return ui;
    }
    return nullptr;
}

BaseUI* CanvasManager::TakeHidden(eUIName identifier) {
    auto& hidden = DictUIDisabled[identifier];
    if (hidden.empty()) return nullptr;
    BaseUI* ui = hidden.back();
    hidden.pop_back();
    // An entry that is gone or doomed has already been taken off the list, and Push() then makes a
    // new instance.
    return ui && !ui->GetObject().IsDoomed() ? ui : nullptr;
}

BaseUI& CanvasManager::MakeInstance(eUIName identifier) {
    const eUIType layer = DictUIType.at(identifier);
    BaseUI& ui = DictUIPref.Item(identifier).Instantiate<BaseUI>(*DictMenu.at(layer));
    ListUI[identifier].emplace_back(ui);
    // Pop() files the screen under uiName and FindOnLayer() compares uiType, so both must agree
    // with the maps.
    ui.uiName = identifier;
    ui.uiType = layer;
    return ui;
}

}  // namespace Vantrel::UIManager
