/*
 * Holds only compile-time constants, from which the banner and immersive options take their
 * default templates.
 */
#pragma once

// The names and numbers that the native-ad library knows its templates and corners by.

struct NativeTemplateId {
    // These are plain text to the compiler, so a misspelt name still builds. Change a value only
    // together with what the library accepts.
    static constexpr const char* BannerCompact = "compact";
    static constexpr const char* BannerFull = "full";
    static constexpr const char* FullScreenAuto = "auto";
    static constexpr const char* FullScreenPortrait = "portrait";
    static constexpr const char* FullScreenLandscape1 = "landscape_1";
    static constexpr const char* FullScreenLandscape2 = "landscape_2";
    static constexpr const char* FullScreenLandscape3 = "landscape_3";
};

// The layout field of an immersive view takes one of these names and is copied into
// Options::Template.
struct NativeImmersiveTemplate {
    static constexpr const char* Default = "";
    static constexpr const char* Small = "small";
    static constexpr const char* Large = "large";
    static constexpr const char* XLarge = "xlarge";
    static constexpr const char* W300 = "w300";
    static constexpr const char* W600 = "w600";
    static constexpr const char* H216 = "h216";
    static constexpr const char* H256 = "h256";
    static constexpr const char* H464 = "h464";
    static constexpr const char* H640 = "h640";
};

// Where the AdChoices mark sits; -1 leaves it to the library.
struct NativeAdSettings {
    // The corners are numbered clockwise from the top left. They travel as bare ints, so the
    // values matter and not just their order.
    static constexpr int ADCHOICES_TOP_LEFT = 0;
    static constexpr int ADCHOICES_TOP_RIGHT = 1;
    static constexpr int ADCHOICES_BOTTOM_RIGHT = 2;
    static constexpr int ADCHOICES_BOTTOM_LEFT = 3;
};
