#pragma once

// The fixed identifiers of the main window's gadgets and menu items; the dispatch tables are
// keyed by them.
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

// Menu items and shortcuts.
constexpr int kLoadProject = 48;
constexpr int kLoadCharset = 49;
constexpr int kLoadColourData = 50;
constexpr int kLoadTileData = 51;
constexpr int kLoadMapData = 52;
constexpr int kSaveProject = 53;
constexpr int kSaveCharset = 54;
constexpr int kSaveColourData = 55;
constexpr int kSaveTileData = 56;
constexpr int kSaveMapData = 57;
constexpr int kNewProject = 58;
constexpr int kClearCharset = 59;
constexpr int kClearColourData = 60;
constexpr int kClearTileData = 61;
constexpr int kClearMapData = 62;
constexpr int kImportPicture = 63;
constexpr int kRemoveDuplicateChars = 64;
constexpr int kRemoveDuplicateTiles = 65;
constexpr int kAbout = 66;
constexpr int kExportMapPicture = 71;
constexpr int kExportCharMap = 72;
constexpr int kMakeBrush = 74;
constexpr int kIncludeTrigsInBrush = 75;
constexpr int kQuit = 76;
constexpr int kSetMapSize = 77;
constexpr int kScrollRight = 78;
constexpr int kScrollLeft = 79;
constexpr int kScrollUp = 80;
constexpr int kScrollDown = 81;
constexpr int kNextTileKey = 82;
constexpr int kPreviousTileKey = 83;
constexpr int kUseTrigMap = 85;
constexpr int kLoadTrigmapData = 91;
constexpr int kSaveTrigmapData = 92;
constexpr int kClearTrigmapData = 93;
constexpr int kUndo = 104;
constexpr int kRedo = 105;
constexpr int kSave = 106;

// Menu "Import/Export": pictures as they come from other programs, sources and PRG files.
constexpr int kImportPicturePart = 120;
constexpr int kChooseColoursForPicture = 121;
constexpr int kExportAssembler = 122;
constexpr int kExportCHeader = 123;
constexpr int kSaveCharsetPrg = 124;
constexpr int kSaveColourDataPrg = 125;
constexpr int kSaveTileDataPrg = 126;
constexpr int kSaveMapDataPrg = 127;
constexpr int kSaveTrigmapDataPrg = 128;
constexpr int kExportCharMapPrg = 129;

// Menu "Tools": the tools of the map view and the two editors.
constexpr int kFloodFill = 130;
// Menu "Charset": transforms of the selected character, and the character the editor keeps.
constexpr int kFlipCharHorizontally = 150;
constexpr int kFlipCharVertically = 151;
constexpr int kRotateCharClockwise = 152;
constexpr int kRotateCharAnticlockwise = 153;
constexpr int kInvertChar = 154;
constexpr int kShiftCharLeft = 155;
constexpr int kShiftCharRight = 156;
constexpr int kShiftCharUp = 157;
constexpr int kShiftCharDown = 158;
constexpr int kRollCharLeft = 159;
constexpr int kRollCharRight = 160;
constexpr int kRollCharUp = 161;
constexpr int kRollCharDown = 162;
constexpr int kClearChar = 163;
constexpr int kCopyCharacter = 164;  // the menu item; kCopyChar is the "Copy char to:" button
constexpr int kPasteCharacter = 165;
// Menu "Tiles": the selected tile mirrored.
constexpr int kFlipTileHorizontally = 166;
constexpr int kFlipTileVertically = 167;
// Menu "Tiles": the size of every tile.
constexpr int kSetTileSize = 168;
// Menu "Tools" and the Edit menu's items for a rectangle of the map.
constexpr int kSelectArea = 140;
constexpr int kCut = 141;
constexpr int kCopy = 142;
constexpr int kPaste = 143;
constexpr int kDelete = 144;
constexpr int kDropSelection = 145;
// Usage and map edits: menu items, then the usage readouts (page "Tile Editor", then "Map Editor").
constexpr int kRemoveUnusedChars = 170;
constexpr int kRemoveUnusedTiles = 171;
constexpr int kReplaceTile = 172;
constexpr int kInsertMapRow = 173;
constexpr int kDeleteMapRow = 174;
constexpr int kInsertMapColumn = 175;
constexpr int kDeleteMapColumn = 176;
constexpr int kShiftMapLeft = 177;
constexpr int kShiftMapRight = 178;
constexpr int kShiftMapUp = 179;
constexpr int kShiftMapDown = 180;
constexpr int kCharUses = 181;
constexpr int kTileUses = 182;
constexpr int kMapTileUses = 183;
// Menu "Tools": the "Map Overview" item, and the overview window's picture.
constexpr int kMapOverview = 190;
constexpr int kOverviewImage = 191;
// Menu "Tiles": where the colour attributes live.
constexpr int kColourPerCharacter = 205;
constexpr int kColourPerTileCell = 206;
constexpr int kColourPerScreenCell = 207;

// Component files of the colours per tile cell and per screen cell, and the colour map export.
constexpr int kLoadTileColours = 240;
constexpr int kSaveTileColours = 241;
constexpr int kLoadScreenColours = 242;
constexpr int kSaveScreenColours = 243;
constexpr int kSaveTileColoursPrg = 244;
constexpr int kSaveScreenColoursPrg = 245;
constexpr int kExportColourMap = 246;
constexpr int kExportColourMapPrg = 247;

// The About window.
constexpr int kAboutText = 1;
constexpr int kAboutLink = 999;

}  // namespace editor::id
