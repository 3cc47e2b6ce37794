#pragma once

#include "engine/ui/node.h"

// Adds remote configuration, messaging, analytics and attribution below the object that is kept across loads.
void AddReportingObjects(ui::Node kept);
