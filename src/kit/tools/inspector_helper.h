#pragma once

// The place for an inspector's helpers; the kit's components need none.
class InspectorHelper {};
