#pragma once

#include "bake/context.h"

// The stages of the bake, in the order in which they run. Each has a file of its own.
namespace bake {

// Checks every SVG under art/, and adds a sprite for each but the characters' parts.
void CollectArt(Context& context);

// Adds the quiz clues listed in art/emoji.json, taken from the emoji font.
void CollectEmoji(Context& context);

// Writes the skeletons, and adds the sprites of art/parts/: every layer, and the cards made of them.
void BakeCharacters(Context& context);

// Renders every sprite added so far, at each level of detail, and writes their index.
void RenderSprites(Context& context);

// Renders every score under music/ to a clip named after its file.
void RenderMusic(Context& context);

void CopyFonts(Context& context);

// Copies tables, settings and services, and checks that what the tables name exists.
void CopyTables(Context& context);

}  // namespace bake
