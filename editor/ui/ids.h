#pragma once

#include "editor/commands/command_ids.h"

// The fixed identifiers of the main window's gadgets; the gadget dispatch table is keyed by them
// (the menu items are the commands', in editor/commands/command_ids.h).
namespace editor::id {

// Gadgets of page "Map Editor".
constexpr int kPanel = 0;
constexpr int kMapImage = 1;
constexpr int kMapStrip = 2;
constexpr int kMapScrollX = 3;
constexpr int kMapScrollY = 4;
constexpr int kMapStripScroll = 5;
constexpr int kMapCoords = 6;
constexpr int kMousePosition = 7;
constexpr int kSelectedTileLabel = 8;
constexpr int kShowGrid = 9;
constexpr int kMapSize = 10;
constexpr int kUseBrush = 73;
constexpr int kSelectedTileSpin = 84;
constexpr int kHideTrigs = 86;
constexpr int kCurrentTrigLabel = 87;
constexpr int kCurrentTrigSpin = 88;
constexpr int kEditMap = 89;
constexpr int kEditTrigs = 90;

// Gadgets of page "Tile Editor".
constexpr int kTileEditorImage = 11;
constexpr int kSelectedTileCaption = 12;
constexpr int kTileStrip = 13;
constexpr int kTileStripScroll = 14;
constexpr int kCharsetImage = 15;
constexpr int kCharEditorImage = 16;
constexpr int kSelectedCharCaption = 17;
constexpr int kCharsetLabel = 18;
constexpr int kCopyTile = 20;
constexpr int kCopyTileTarget = 21;
constexpr int kCopyChar = 22;
constexpr int kCopyCharTarget = 23;
constexpr int kTileCount = 24;
constexpr int kTileCountMinus = 25;
constexpr int kTileCountPlus = 26;
constexpr int kBackgroundSpin = 27;
constexpr int kMulticolour0Spin = 28;
constexpr int kMulticolour1Spin = 29;
constexpr int kBackgroundLabel = 30;
constexpr int kMulticolour0Label = 31;
constexpr int kMulticolour1Label = 32;
constexpr int kHiResOnly = 33;
constexpr int kColourStrip = 34;
constexpr int kCharCount = 35;
constexpr int kCharCountMinus = 36;
constexpr int kCharCountPlus = 37;
constexpr int kTileFrame = 38;
constexpr int kCharFrame = 39;
constexpr int kCharsetFrame = 40;
constexpr int kSourceBackground = 41;
constexpr int kSourceMulticolour0 = 42;
constexpr int kSourceMulticolour1 = 43;
constexpr int kSourceCharColour = 44;
constexpr int kBackgroundSwatch = 45;
constexpr int kMulticolour0Swatch = 46;
constexpr int kMulticolour1Swatch = 47;
constexpr int kNextTile = 67;
constexpr int kPreviousTile = 68;
constexpr int kNextChar = 69;
constexpr int kPreviousChar = 70;
constexpr int kFirstSlotCaption = 94;  // 94..103
constexpr int kSlotCount = 10;

// The usage readouts (page "Tile Editor", then "Map Editor").
constexpr int kCharUses = 181;
constexpr int kTileUses = 182;
constexpr int kMapTileUses = 183;
// The colour strip on page "Map Editor", shown while colours live in tile or screen cells.
constexpr int kMapColourStrip = 184;
// The overview window's picture.
constexpr int kOverviewImage = 191;

// The About window.
constexpr int kAboutText = 1;
constexpr int kAboutLink = 999;

}  // namespace editor::id
