#pragma once

// The template "EditorAds", for a host of the SDK's ad layer to instantiate. The game itself never does.
void RegisterSdkAdOverlay();
