#pragma once

#include <map>

#include "core/dict.h"
#include "kit/screens/canvas_pref.h"

class Canvas;
class CanvasScaler;

namespace Vantrel::UIManager {

// On a scene's canvas: opens and closes screens by name, on three layers, and keeps hidden ones for reuse.
// A name that neither the scene's rows nor the table has is never showing, and pushing it throws.
class CanvasManager : public SingletonComponent<CanvasManager> {
public:
    // Shows a hidden instance if there is one, else a new one, even beside one that is showing.
    BaseUI& Push(eUIName identifier, const UIArgs& args = {});

    void Pop(BaseUI& ui);
    // The oldest showing instance.
    void Pop(eUIName identifier);
    // The oldest showing instance of each name on that layer.
    void Pop(eUIType identifier);

    BaseUI* FindEnabling(eUIName identifier);
    bool IsShowing(eUIName identifier) { return FindEnabling(identifier) != nullptr; }
    bool IsHaveUIShowing(eUIType UIType);

    const std::vector<eUIName>& StartMenus() const { return startMenu; }
    void SetStartMenus(std::vector<eUIName> names) { startMenu = std::move(names); }

    void OnCreate() override;
    void OnStart() override;

    CanvasPrefAssets Serializers;
    // Opened on the first frame.
    std::vector<eUIName> startMenu;
    // Those of its own object unless set.
    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    // The screen's width over its height, at creation.
    float aspect = 0;

private:
    void Learn(eUIName identifier, eUIType layer, Template ui);
    bool MakeKnown(eUIName identifier);
    BaseUI* FindOnLayer(eUIName identifier, eUIType layer);
    BaseUI* TakeHidden(eUIName identifier);
    BaseUI& MakeInstance(eUIName identifier);

    Dict<eUIName, Template> DictUIPref;  // in the order the names became known
    std::map<eUIName, eUIType> DictUIType;
    std::map<eUIName, std::vector<Ref<BaseUI>>> ListUI;
    std::map<eUIName, std::vector<Ref<BaseUI>>> DictUIDisabled;  // the last hidden at the back
    std::map<eUIType, Ref<Object>> DictMenu;
};

}  // namespace Vantrel::UIManager

using Vantrel::UIManager::CanvasManager;
