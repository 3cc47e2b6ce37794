#pragma once

#include <ostream>
#include <string>

#include "engine/scene/object.h"

class ScrollView;

// The active object with that name, or with a component of that class; "NAME#2" is the third in hierarchy
// order. Null when there is none.
Object* FindActive(std::string_view name);

std::string PathOf(const Object& object);
Vec2 CenterOf(const Object& object);

// The nearest scroll view whose content holds the object; null when there is none.
ScrollView* ListOf(const Object& object);
// Why a touch there would not reach the object, or not work its button; empty when it would.
std::string ObstacleAt(Vec2 position, const Object& object);

// The active objects, indented, with their labels' texts.
void PrintTree(std::ostream& output);
