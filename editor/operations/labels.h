#pragma once

// The names of the undoable steps, as the Edit menu shows them after "Undo" and "Redo".
namespace editor::label {

constexpr const char* kPaintMap = "Paint Map";
constexpr const char* kPaintTrigs = "Paint Trigs";
constexpr const char* kStampBrush = "Stamp Brush";
constexpr const char* kPlaceChar = "Place Character";
constexpr const char* kPaintPixel = "Paint Pixel";
constexpr const char* kFillMap = "Fill Map";
constexpr const char* kFillTrigs = "Fill Trigs";
constexpr const char* kFillChar = "Fill Character";
constexpr const char* kFillTile = "Fill Tile";
constexpr const char* kSetCharColour = "Set Character Colour";
constexpr const char* kAddChar = "Add Character";
constexpr const char* kAddTile = "Add Tile";
constexpr const char* kCopyChar = "Copy Character";
constexpr const char* kCopyTile = "Copy Tile";
constexpr const char* kRemoveChar = "Remove Character";
constexpr const char* kRemoveTile = "Remove Tile";
constexpr const char* kSetCharCount = "Set Character Count";
constexpr const char* kSetTileCount = "Set Tile Count";
constexpr const char* kRemoveDuplicateChars = "Remove Duplicate Characters";
constexpr const char* kRemoveDuplicateTiles = "Remove Duplicate Tiles";
constexpr const char* kClearCharset = "Clear Charset";
constexpr const char* kClearColours = "Clear Colour Data";
constexpr const char* kClearTiles = "Clear Tile Data";
constexpr const char* kClearMap = "Clear Map Data";
constexpr const char* kClearTrigs = "Clear Trigmap Data";
constexpr const char* kNewProject = "New Project";
constexpr const char* kSetMapSize = "Set Map Size";
constexpr const char* kUseTrigMap = "Use Trigger Map";
constexpr const char* kStopTrigMap = "Stop Trigger Map";
constexpr const char* kHiResOnly = "Hi-Res Only";
constexpr const char* kSetSharedColours = "Set Shared Colours";
constexpr const char* kChooseSharedColours = "Choose Shared Colours";
constexpr const char* kImportPicture = "Import Picture";

}  // namespace editor::label
