#pragma once

// The fixed identifiers of the commands: a menu item's is its command's, and the commands that
// only a gadget or a batch step runs have numbers of their own. The window's gadgets are
// numbered in editor/ui/ids.h; no gadget shares a number with a command it runs.
namespace editor::id {

// Menu items and their shortcuts.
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
constexpr int kFloodFill = 130;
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
constexpr int kFlipTileHorizontally = 166;
constexpr int kFlipTileVertically = 167;
constexpr int kSetTileSize = 168;
constexpr int kSelectArea = 140;
constexpr int kCut = 141;
constexpr int kCopy = 142;
constexpr int kPaste = 143;
constexpr int kDelete = 144;
constexpr int kDropSelection = 145;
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
constexpr int kMapOverview = 190;
constexpr int kColourPerCharacter = 205;
constexpr int kColourPerTileCell = 206;
constexpr int kColourPerScreenCell = 207;
constexpr int kLoadTileColours = 240;
constexpr int kSaveTileColours = 241;
constexpr int kLoadScreenColours = 242;
constexpr int kSaveScreenColours = 243;
constexpr int kSaveTileColoursPrg = 244;
constexpr int kSaveScreenColoursPrg = 245;
constexpr int kExportColourMap = 246;
constexpr int kExportColourMapPrg = 247;

// Commands that a gadget of the main window runs.
constexpr int kCopyCharCommand = 300;
constexpr int kCopyTileCommand = 301;
constexpr int kSetCharCount = 302;
constexpr int kSetTileCount = 303;
constexpr int kAddChar = 304;
constexpr int kAddTile = 305;
constexpr int kRemoveLastChar = 306;
constexpr int kRemoveLastTile = 307;
constexpr int kSetHiResOnly = 308;
constexpr int kSetBackground = 309;
constexpr int kSetMulticolour0 = 310;
constexpr int kSetMulticolour1 = 311;

// Commands of batch mode alone.
constexpr int kNameProject = 320;
constexpr int kSetTrigMap = 321;
constexpr int kChooseColoursAndSource = 322;

// The PNG sheets and the preview program (menu items), and the map picture always as a PNG
// (batch mode alone).
constexpr int kExportCharsetSheet = 260;
constexpr int kExportTileSheet = 261;
constexpr int kExportPreviewPrg = 262;
constexpr int kExportMapPng = 330;

// CharPad's project files.
constexpr int kImportCtmProject = 332;
constexpr int kExportCtmProject = 333;

// The map view's zoom.
constexpr int kZoomIn = 334;
constexpr int kZoomOut = 335;
constexpr int kCharacterGrid = 336;

}  // namespace editor::id
