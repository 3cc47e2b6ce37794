#pragma once

#include "core/singleton.h"

// The scene's place for content loaded by address. All of this game's content is loaded by name.
class AddressableManager : public SingletonComponent<AddressableManager> {};
