#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Camera;
class CanvasScaler;

// How the camera and the scaler are set for one shape of screen.
struct ResolutionInfor {
    std::string Name;
    float AspectCam = 0;  // the long side over the short one
    float CamSize = 10;
    float PerspectiveSize = 60;
    float Match = 0.5f;
};

// On a canvas: fits its scaler, and the camera if asked, to the screen whenever that changes shape, then
// posts ChangeCamera. Give the scene a camera: without one it looks for one every frame and posts nothing.
class CanvasFollowDevice : public Component {
public:
    void ChangeAll();

    int CurrentIndexCam() const { return currentIndexCam; }
    CanvasScaler* Scaler() const { return scaler; }
    float Aspect() const { return aspect; }

    void OnStart() override;
    void OnUpdate() override;

    // Its own rectangle and scaler and the main camera, unless set.
    Ref<Transform> mainRect;
    Ref<CanvasScaler> scaler;
    Ref<Camera> cam;

    bool changeStart = true;
    bool changeCamSize = false;
    // Lets the rows decide the scaler's match.
    bool changeCanvasScaler = false;
    // In ascending AspectCam.
    std::vector<ResolutionInfor> Resolutions = {
        {"Square Phone", 1, 5, 60, 1},
        {"Fold 2 5G Tablet", 1.2488688f, 5, 60, 1},
        {"Ipad", 1.3339844f, 5, 60, 1},
        {"Iphone 7", 1.7777778f, 5, 60, 0.5f},
        {"Iphone XS Max", 2.1662223f, 5, 60, 0.3f},
        {"Redmi Note 10s", 2.2222223f, 5, 60, 0.2f},
        {"Z Flip 3", 2.4444444f, 5, 60, 0.2f},
        {"Fold2 5G Phone", 2.76875f, 5, 60, 0},
        {"Long Phone", 3, 5, 60, 0},
    };

private:
    void ChangeScaler();
    void FixCamSizeFollowScreen();
    // The camera goes `t` of the way to the next row; the match is never interpolated.
    void UseRow(int index, const ResolutionInfor& next, float t);

    float aspect = 0;
    float refAspect = 0;
    float AspectCam = 0;
    int currentIndexCam = 0;
    bool IsInvert = false;  // portrait
};
