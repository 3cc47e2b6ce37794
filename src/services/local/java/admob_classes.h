#pragma once

#include "services/admob_types.h"
#include "services/java_bridge.h"

class LocalJavaHost;

// AdMob's request builder and static class, and the collections they take.
void DefineAdmobClasses(LocalJavaHost& host);

JavaObject MakeJavaBundle(TextMap entries);
JavaObject MakeJavaAdError(const AdError& error);
// The answer to a request that the one test network filled.
JavaObject MakeJavaResponseInfo(const std::string& adUnitId);
