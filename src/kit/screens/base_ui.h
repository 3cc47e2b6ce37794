#pragma once

#include <any>
#include <vector>

#include "core/singleton.h"

namespace Vantrel::UIManager {

// The layers, from the bottom up. Tables give them by name.
REFLECT_ENUM(eUIType, Menu, Popup, AlwaysOnTop);

REFLECT_ENUM(eUIName, None, GameBeatMenu, GuessEmojiGameMenu, GuessEmojiLosePopup, GuessEmojiCorrectPopup,
             GuessVoiceGameMenu, GuessVoiceCorrectPopup, GuessVoiceLosePopup, HomeMenu, SettingPopup,
             SplashMenu, RatePopup, ModeMixMonter, DailyReward, MixTutorial, SelectMixMonter);

using UIArgs = std::vector<std::any>;

// Base of every screen and popup. CanvasManager makes, shows and hides them.
class BaseUI : public Component {
public:
    // At every Push, once the screen is enabled and on top of its layer.
    virtual void Init(const UIArgs& /*args*/) {}
    // Hides this screen.
    virtual void Pop();

    // Set after the screen has been created and enabled.
    eUIType uiType = eUIType::Menu;
    eUIName uiName = eUIName::None;
};

// A screen that any code can reach by its type.
template <class T>
class SingletonUI : public SingletonComponent<T, BaseUI> {};

}  // namespace Vantrel::UIManager

using Vantrel::UIManager::BaseUI;
using Vantrel::UIManager::eUIName;
using Vantrel::UIManager::eUIType;
using Vantrel::UIManager::SingletonUI;
using Vantrel::UIManager::UIArgs;
