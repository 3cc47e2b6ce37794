#pragma once

class Object;

// Adds remote configuration, messaging, analytics and attribution below the object that is kept across loads.
void BuildReportingObjects(Object& kept);
