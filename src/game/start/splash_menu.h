#pragma once

#include <string>

#include "engine/process_state.h"
#include "kit/screens/base_ui.h"

class Image;
class Label;

// The splash screen. Its bar measures nothing: it gives the services five seconds to start.
class SplashMenu : public BaseUI {
public:
    static inline Fresh<bool> loadingEffectDone{false};

    void SetPercentTxt(const std::string& value);
    // The bar goes half of the way at each call, which smooths its steps.
    void UpdatePercent(float percent);
    Routine FakeLoadingStart();

    void OnCreate() override;
    void OnStart() override { StartRoutine("FakeLoadingStart", FakeLoadingStart()); }

    Ref<Image> loadingFillImage;
    // Built at its full size.
    Ref<Transform> loadingFillImageRect;
    Ref<Label> percentTxt;

private:
    Vec2 sizeOfFillImage;
};
