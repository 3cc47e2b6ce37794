#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "kit/screens/base_ui.h"

namespace Vantrel::UIManager {

// A scene's own screens.
struct CanvasPrefAssetItem {
    eUIName key = eUIName::None;
    eUIType type = eUIType::Menu;
    Template ui;
    std::string _key = "None";  // only a label
};

struct CanvasPrefAssets {
    std::vector<CanvasPrefAssetItem> uiAsset;
};

// The screens that any scene may open: the resource "CanvasPrefTable".
struct SettingUI {
    eUIType UIType = eUIType::Menu;
    std::string resourcePath;  // a registered template
    REFLECT(UIType, resourcePath)
};

struct UISerializer {
    std::string key;  // the name of an eUIName
    SettingUI settingUI;
    REFLECT(key, settingUI)
};

struct CanvasPrefTable {
    std::vector<UISerializer> Serializers;
    REFLECT(Serializers)
};

}  // namespace Vantrel::UIManager
