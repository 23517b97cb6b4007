/*
 * Fixes the wording of each undoable step in one place, as plain text constants with no logic or
 * state. The texts leave out "Undo" and "Redo", because the menu puts those in front. Being
 * constexpr at namespace scope, the pointers are private to each source file that includes the
 * header, so it can be included widely without clashing definitions; compare labels by their text,
 * not by address.
 */
#pragma once

// The names of the undoable steps, as the Edit menu shows them after "Undo" and "Redo".
namespace editor::label {

constexpr const char* kPaintMap = "Paint Map";
constexpr const char* kPaintTrigs = "Paint Trigs";
constexpr const char* kRecolourMap = "Recolour Map";
constexpr const char* kStampBrush = "Stamp Brush";
constexpr const char* kPlaceChar = "Place Character";
constexpr const char* kPaintPixel = "Paint Pixel";
// The four fills match the four functions of flood_fill.h; a fill that finds the new value already
// in its start cell changes nothing.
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
constexpr const char* kRemoveUnusedChars = "Remove Unused Characters";
constexpr const char* kRemoveUnusedTiles = "Remove Unused Tiles";
constexpr const char* kReplaceTile = "Replace Tile";
// The row and column texts leave out the map that the constant names mention, so the name is the
// more exact of the two.
constexpr const char* kInsertMapRow = "Insert Row";
constexpr const char* kDeleteMapRow = "Delete Row";
constexpr const char* kInsertMapColumn = "Insert Column";
constexpr const char* kDeleteMapColumn = "Delete Column";
// The shifts name what they move, since characters have shifts in the same four directions further
// down.
constexpr const char* kShiftMapLeft = "Shift Map Left";
constexpr const char* kShiftMapRight = "Shift Map Right";
constexpr const char* kShiftMapUp = "Shift Map Up";
constexpr const char* kShiftMapDown = "Shift Map Down";
constexpr const char* kClearCharset = "Clear Charset";
constexpr const char* kClearColours = "Clear Colour Data";
constexpr const char* kClearTiles = "Clear Tile Data";
constexpr const char* kClearMap = "Clear Map Data";
constexpr const char* kClearTrigs = "Clear Trigmap Data";
constexpr const char* kNewProject = "New Project";
constexpr const char* kSetMapSize = "Set Map Size";
constexpr const char* kSetTileSize = "Set Tile Size";
// The code speaks of an attribute source, the user reads "Colour".
constexpr const char* kSetAttributeSource = "Set Colour Source";
// Turning the trigger map on and off has a text for each direction, so the menu tells which one
// would be undone.
constexpr const char* kUseTrigMap = "Use Trigger Map";
constexpr const char* kStopTrigMap = "Stop Trigger Map";
constexpr const char* kHiResOnly = "Hi-Res Only";
constexpr const char* kSetSharedColours = "Set Shared Colours";
constexpr const char* kChooseSharedColours = "Choose Shared Colours";
constexpr const char* kImportPicture = "Import Picture";
constexpr const char* kFlipCharHorizontally = "Flip Character Horizontally";
constexpr const char* kFlipCharVertically = "Flip Character Vertically";
constexpr const char* kRotateCharClockwise = "Rotate Character Clockwise";
constexpr const char* kRotateCharAnticlockwise = "Rotate Character Anticlockwise";
constexpr const char* kInvertChar = "Invert Character";
constexpr const char* kShiftCharLeft = "Shift Character Left";
constexpr const char* kShiftCharRight = "Shift Character Right";
constexpr const char* kShiftCharUp = "Shift Character Up";
constexpr const char* kShiftCharDown = "Shift Character Down";
constexpr const char* kRollCharLeft = "Roll Character Left";
constexpr const char* kRollCharRight = "Roll Character Right";
constexpr const char* kRollCharUp = "Roll Character Up";
constexpr const char* kRollCharDown = "Roll Character Down";
constexpr const char* kClearChar = "Clear Character";
constexpr const char* kPasteChar = "Paste Character";
constexpr const char* kFlipTileHorizontally = "Flip Tile Horizontally";
constexpr const char* kFlipTileVertically = "Flip Tile Vertically";
// Cutting clears the area just as deleting does, so only the text tells the two steps apart.
// Copying an area out as a brush leaves the document as it is and needs no label.
constexpr const char* kCutArea = "Cut";
constexpr const char* kDeleteArea = "Delete";

}  // namespace editor::label
