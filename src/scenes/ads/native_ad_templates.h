#pragma once

// The placeholders that the editor's simulated native ads draw.
void RegisterNativeAdTemplates();
