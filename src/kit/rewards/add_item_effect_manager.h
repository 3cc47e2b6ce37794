#pragma once

#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "engine/scene/signal.h"
#include "engine/tween/ease.h"
#include "kit/rewards/item_resource_data.h"
#include "player/audio_names.h"

class Canvas;
class ItemShowUIController;
class ItemSpendShowUIController;

// Reward feedback: icons that fly to a counter and raise it one by one, and the label of a spending or a
// gain. A place that is missing or gone counts as the middle of the screen.
class AddItemEffectManager : public SingletonComponent<AddItemEffectManager> {
public:
    // A scatter and a curve; a hop and a bend; one jump.
    enum class TypeEffect { Type1, Type2, Type3 };

    struct UIFlight {
        int amountItem = 10;  // at most one icon for each unit of the reward
        float startScale = 1;
        float endScale = 1;
        float startAngle = 0;
        float endAngle = 0;
        float timeBetween = 0.1f;
        float timeMove = 1;
        bool startFadeIn = true;
        Callback<> callbackOne;  // at each arrival
        Callback<> callback;     // at the end
        bool effectItemDone = true;
        // Adds the reward to the saved balance, at once. The shown balance rises either way.
        bool canSetData = true;
        TypeEffect typeEffect = TypeEffect::Type1;
    };
    struct SpriteFlight {
        float startScale = 1;
        float endScale = 1;
        float startAngle = 0;
        float endAngle = 0;
        float timeBetween = 0.1f;
        float timeMove = 10;
        Callback<> callbackOne;  // at each arrival
        Callback<> callback;     // once the last icon has left
    };

    struct PositionShowItemEffect {
        ItemResourceType itemResourceType;
        Ref<Transform> rectrans;  // the counter
    };
    struct PositionShowItemSpendEffect {
        ItemResourceType itemResourceType;
        Ref<ItemSpendShowUIController> rectrans;
    };

    // On the unscaled clock; a reward of 0 or less does nothing. Without a start the icons come out of a
    // panel, and without an end they fly to their type's counter.
    void ShowItemsUI(ItemResourceType itemType, int valueReward, UIFlight flight);
    void ShowItemsUIWithEndPos(ItemResourceType itemType, Ref<Transform> endPosTrans, int valueReward,
                               UIFlight flight);
    void ShowItemsUIWithStartPos(ItemResourceType itemType, Ref<Transform> startPosTrans, int valueReward,
                                 UIFlight flight);
    void ShowItemsUIWithPos(ItemResourceType itemType, Ref<Transform> startTrans, Ref<Transform> endTrans,
                            int valueReward, UIFlight flight);
    // In the world and on the scaled clock. It changes no balance.
    void ShowItemsSpriteToPos(ItemResourceType itemType, Ref<Transform> startPosTrans,
                              Ref<Transform> endPosTrans, int amount, SpriteFlight flight);
    void ShowSpendItemUI(ItemResourceType type, std::string_view value, bool isSpend);

    // Puts its canvas just above the screen manager's, at the same scale.
    void SetupFollowScene();
    // No further icon leaves and no effect ends; icons in the air still land.
    void StopAll() { StopAllRoutines(); }

    // Null for a type without a row, whose icons fly unseen.
    const ItemResourceInfo* ItemInfo(ItemResourceType type = ItemResourceType::Coin) const;
    Vec2 GetEndPosTrans(ItemResourceType type = ItemResourceType::Coin) const;
    static eSoundName GetNameAudio(ItemResourceType type = ItemResourceType::Coin);
    static eSoundName GetNameAudioMove(ItemResourceType = ItemResourceType::Coin) {
        return eSoundName::CoinMove;
    }
    static float GetTimeDelayCallback(TypeEffect typeEffect) {
        return typeEffect == TypeEffect::Type2 ? 2 : 1;
    }
    static float AngleBetweenTwoPoint(Vec2 pos1, Vec2 pos2);

    void OnCreate() override;
    void OnDestroy() override;

    ItemResourceData itemResourceData;
    Ref<Canvas> canvas;
    Ref<Transform> canvasUI;     // parent of the icons
    Ref<Transform> posRewardUI;  // parent of the panel
    std::vector<PositionShowItemEffect> listPosShowItemEffect;
    std::vector<PositionShowItemSpendEffect> listPosShowItemSpendEffect;
    Curve animationCurveSprite;
    Curve animationCurveUI;
    // The UI effects under way.
    int countShowUI = 0;

private:
    struct Reward {
        ItemResourceType type;
        int value;
        UIFlight flight;
    };

    bool Begin(const Reward& reward);
    void End(const Reward& reward);
    void SetData(ItemResourceType itemType, int valueReward);
    Transform* CounterOf(ItemResourceType type) const;

    // Out of a panel, which closes at the end, or from a given place; to the counter, or to a given place.
    Routine AnimateItemUI(Reward reward, Ref<Transform> panel);
    Routine AnimateItemUIEndPos(Reward reward, Ref<Transform> panel, Ref<Transform> end);
    Routine AnimateItemUIWithStartPos(Reward reward, Ref<Transform> start);
    Routine AnimateItemUIWithPos(Reward reward, Ref<Transform> start, Ref<Transform> end);
    Routine SendIcons(Reward reward, Ref<Transform> start, Ref<Transform> end);
    void EffectItemUI(const Reward& reward, Vec2 start, Vec2 end, int iconValue);
    void SetDataDoneEffectItemUI(const Reward& reward, ItemShowUIController& icon, int iconValue);
    Routine WaitEffectItemSpriteToPos(ItemResourceType itemType, Ref<Transform> start, Ref<Transform> end,
                                      int amount, SpriteFlight flight);
    ItemSpendShowUIController* GetPositionShowItemSpendEffect(ItemResourceType type) const;

    void UpdateCanvasEventRegisterListener(Component*, const EventParams&) { SetupFollowScene(); }
    void ShowSpendItemUIEventRegisterListener(Component*, const EventParams& param);
};
