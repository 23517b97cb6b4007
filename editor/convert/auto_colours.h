#pragma once

#include <optional>
#include <string>

#include "editor/convert/cell_conversion.h"
#include "editor/convert/cell_table.h"
#include "editor/convert/picture_import.h"
#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

struct ColourChoice {
  SharedColours colours;
  int charCount = 0;  // characters the import needs with them (at `source`); above 256 it would drop some
  AttributeSource source = AttributeSource::Character;  // where the colours live for the import
};

// The shared colours under which every cell of the picture converts and the import makes the
// fewest characters. Mixed sets are tried first (background, then multicolour 0 below
// multicolour 1, all three different); hi-res only when no mixed choice needs at most 256.
// When every choice that converts needs more than 256, the one needing fewest. Nothing when no
// choice converts every cell, for instance when a colour is not in the editor's palette.
std::optional<ColourChoice> chooseSharedColours(const gfx::Image& picture);
// The same from the picture's cells; the table keeps the cells converted with the choice.
std::optional<ColourChoice> chooseSharedColours(CellTable& table);

// Where the colours live for the picture to import whole with the chosen shared colours at
// this tile size (its partial tiles as the import will take them): per character when that needs
// at most 256 characters and 256 tiles, else per tile cell, else per screen cell (the characters
// then counting shapes only). When none fits, the choice is left as it is if the picture needs
// more than 256 characters per character, and otherwise takes per screen cell, which needs the
// fewest characters and tiles.
void chooseAttributeSource(CellTable& table, int tileWidth, int tileHeight, ColourChoice& choice,
                        PartialTiles partial = PartialTiles::LeaveOut);

// Why a search result cannot be used ("ERROR: ...\r"), or nothing when it can.
std::optional<std::string> colourChoiceError(const std::optional<ColourChoice>& choice);

}  // namespace editor
