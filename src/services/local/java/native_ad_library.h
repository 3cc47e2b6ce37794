#pragma once

class LocalJavaHost;

// The native-ad library's classes. Their ads are test ads, driven from the main thread, which report in order
// on one thread of the library's own. The immersive ad is placed in screen pixels, as on a device, and the
// banners' heights are in world units. `showDelay` is in milliseconds and the collapse delay in seconds. A
// refresh is never reported as a load.
void DefineNativeAdLibrary(LocalJavaHost& host);
