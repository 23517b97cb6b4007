// Every command of the editor: the menu bar, the commands that only gadgets and batch steps run,
// and how batch mode names each.
#include "editor/commands/command_table.h"

#include "editor/commands/char_tile_commands.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/component_commands.h"
#include "editor/commands/document_commands.h"
#include "editor/commands/export_commands.h"
#include "editor/commands/map_commands.h"
#include "editor/commands/picture_commands.h"
#include "editor/commands/project_commands.h"
#include "editor/commands/transform_commands.h"
#include "editor/convert/colour_numbering.h"
#include "editor/convert/crop.h"
#include "editor/convert/export_tables.h"
#include "editor/convert/published_palettes.h"
#include "editor/convert/source_export.h"
#include "editor/operations/labels.h"

namespace editor {
namespace {

using Form = BatchValue::Form;

CommandRow item(int id, const char* text, const char* keys = "", Command run = nullptr, int argument = 0) {
  CommandRow row;
  row.id = id;
  row.text = text;
  row.keys = keys;
  row.run = run;
  row.argument = argument;
  return row;
}
CommandRow command(int id, const char* text, Command run, int argument = 0) { return item(id, text, "", run, argument); }
CommandRow separator() { return CommandRow{}; }
CommandRow checked(CommandRow row, bool enabled = true) {
  row.checkable = true;
  row.enabledAtStart = enabled;
  return row;
}
CommandRow disabled(CommandRow row) {
  row.enabledAtStart = false;
  return row;
}
CommandRow inBatch(CommandRow row, BatchForm form) {
  row.batch = std::move(form);
  return row;
}

BatchValue file() { return BatchValue{}; }
BatchValue number(const char* key, int lowest, int highest, const char* expected) {
  BatchValue v;
  v.form = Form::Number;
  v.key = key;
  v.lowest = lowest;
  v.highest = highest;
  v.expected = expected;
  return v;
}
BatchValue size(int highest, const char* expected) {
  BatchValue v = number("", 1, highest, expected);
  v.form = Form::Size;
  return v;
}
BatchValue words(const char* key, std::vector<std::pair<const char*, const char*>> choices, std::string expected) {
  BatchValue v;
  v.form = Form::Word;
  v.key = key;
  v.words = std::move(choices);
  v.expected = std::move(expected);
  return v;
}
BatchValue text(const char* key, bool (*reads)(std::string_view), std::string expected) {
  BatchValue v;
  v.form = Form::Text;
  v.key = key;
  v.reads = reads;
  v.expected = std::move(expected);
  return v;
}
BatchValue flag(const char* key, const char* answer) {
  BatchValue v;
  v.form = Form::Flag;
  v.key = key;
  v.answer = answer;
  return v;
}

bool readsPart(std::string_view t) { return parsePartRequest(t).has_value(); }
bool readsPalette(std::string_view t) { return findPublishedPalette(t) != nullptr; }
bool readsDialect(std::string_view t) { return parseAsmDialect(t).has_value(); }
bool readsSegment(std::string_view t) { return isCa65Identifier(t); }
bool readsName(std::string_view t) { return isLabelName(std::string(t)); }

int of(Component c) { return static_cast<int>(c); }
bool trigMapOn(const Document& d) { return d.trigMapOn(); }
bool multicolourAllowed(const Document& d) { return !d.data().hiResOnly; }
CommandRow needsTrigMap(CommandRow row) {
  row.available = trigMapOn;
  row.unavailable = "needs the trigger map (--trigger-map on)";
  return row;
}
// The multicolour spins are disabled while hi-res only is on.
CommandRow needsMulticolour(CommandRow row) {
  row.available = multicolourAllowed;
  row.unavailable = "cannot be set while hi-res only is on";
  return row;
}

// The raw binary of a component, in and out; written from a load address as a PRG file.
const BatchModifier kPrgAddress{"--prg-address", number("address", 0, 0xFFFF, "expected an address 0..65535")};
CommandRow loading(int id, const char* text, Component c, const char* step) {
  return inBatch(command(id, text, loadComponentCommand, of(c)), {step, {file()}});
}
CommandRow saving(int id, const char* text, Component c, const char* step) {
  return inBatch(command(id, text, saveComponentCommand, of(c)), {step, {file()}, {kPrgAddress}});
}
CommandRow savingPrg(int id, const char* text, Component c, const char* step) {
  return inBatch(command(id, text, saveComponentPrgCommand, of(c)), {step, {file()}, {kPrgAddress}, "--prg-address"});
}

// The modifiers of the import; --colours auto chooses the colours (and where they live) first.
std::vector<BatchModifier> importModifiers() {
  return {{"--crop", text("part", readsPart, "expected auto or X,Y,W,H")},
          {"--nearest", flag("palette", kStructureAnswer)},
          {"--palette", text("palette", readsPalette, std::string("expected one of ") + publishedPaletteNames())},
          {"--allow-truncation", flag("allow-truncation", "yes")},
          {"--complete-tiles", flag("partial-tiles", "yes")},
          {"--colours", words("colours", {{"auto", "auto"}}, "expected auto"), id::kChooseColoursAndSource}};
}
CommandRow importing(CommandRow row, const char* chosenBy) {
  return inBatch(row, {"--import", {file()}, importModifiers(), chosenBy, {{"allow-truncation", "no"}}});
}

// The character map's rectangle, raw or from a load address.
std::vector<BatchModifier> mapTableModifiers() {
  return {{"--charmap-size", size(65535, "expected WxH")}, kPrgAddress};
}
CommandRow mapTable(int id, const char* text, Command run, MapTable table, const char* step, const char* chosenBy) {
  return inBatch(command(id, text, run, static_cast<int>(table)), {step, {file()}, mapTableModifiers(), chosenBy});
}

CommandRow transform(int id, const char* text, const char* keys, CharTransform t) {
  return item(id, text, keys, transformCharCommand, static_cast<int>(t));
}

std::vector<CommandMenu> makeTable() {
  const std::vector<std::pair<const char*, const char*>> onOff = {{"on", "1"}, {"off", "0"}};
  return {
      {"Project",
       {item(id::kNewProject, "New Project", "Ctrl+N", newProjectCommand), separator(),
        inBatch(item(id::kLoadProject, "Load Project", "Ctrl+O", loadProjectCommand), {"--load-project", {file()}}),
        separator(), item(id::kSave, "Save", "Ctrl+S", saveCommand),
        inBatch(item(id::kSaveProject, "Save Project", "Ctrl+Shift+S", saveProjectAsCommand), {"--save-project", {file()}}),
        separator(), item(id::kQuit, "Quit", "Ctrl+Q")}},
      // Nothing to undo or redo at start-up, and nothing selected.
      {"Edit",
       {disabled(item(id::kUndo, "Undo", "Ctrl+Z")), disabled(item(id::kRedo, "Redo", "Ctrl+Shift+Z")), separator(),
        disabled(item(id::kCut, "Cut", "Ctrl+X")), disabled(item(id::kCopy, "Copy", "Ctrl+C")),
        item(id::kPaste, "Paste", "Ctrl+V"), disabled(item(id::kDelete, "Delete", "Delete")),
        disabled(item(id::kDropSelection, "Drop Selection", "Esc"))}},
      {"Charset",
       {loading(id::kLoadCharset, "Load Charset", Component::Charset, "--load-charset"), separator(),
        saving(id::kSaveCharset, "Save Charset", Component::Charset, "--save-charset"), separator(),
        inBatch(command(id::kRemoveDuplicateChars, "Remove Duplicate Characters", removeDuplicatesCommand, 0),
                {"--remove-duplicate-chars"}),
        inBatch(command(id::kRemoveUnusedChars, "Remove Unused Characters", removeUnusedCommand, 0),
                {"--remove-unused-chars"}),
        separator(), command(id::kClearCharset, "Clear Charset", clearCommand, static_cast<int>(Clearing::Charset)),
        separator(), transform(id::kFlipCharHorizontally, label::kFlipCharHorizontally, "H", CharTransform::FlipHorizontally),
        transform(id::kFlipCharVertically, label::kFlipCharVertically, "V", CharTransform::FlipVertically),
        transform(id::kRotateCharClockwise, label::kRotateCharClockwise, "Ctrl+R", CharTransform::RotateClockwise),
        transform(id::kRotateCharAnticlockwise, label::kRotateCharAnticlockwise, "Ctrl+Shift+R",
                  CharTransform::RotateAnticlockwise),
        transform(id::kInvertChar, label::kInvertChar, "I", CharTransform::Invert),
        transform(id::kShiftCharLeft, label::kShiftCharLeft, "Shift+Left", CharTransform::ShiftLeft),
        transform(id::kShiftCharRight, label::kShiftCharRight, "Shift+Right", CharTransform::ShiftRight),
        transform(id::kShiftCharUp, label::kShiftCharUp, "Shift+Up", CharTransform::ShiftUp),
        transform(id::kShiftCharDown, label::kShiftCharDown, "Shift+Down", CharTransform::ShiftDown),
        transform(id::kRollCharLeft, label::kRollCharLeft, "Ctrl+Left", CharTransform::RollLeft),
        transform(id::kRollCharRight, label::kRollCharRight, "Ctrl+Right", CharTransform::RollRight),
        transform(id::kRollCharUp, label::kRollCharUp, "Ctrl+Up", CharTransform::RollUp),
        transform(id::kRollCharDown, label::kRollCharDown, "Ctrl+Down", CharTransform::RollDown),
        transform(id::kClearChar, label::kClearChar, "Ctrl+Delete", CharTransform::Clear), separator(),
        item(id::kCopyCharacter, "Copy Character", "Ctrl+Shift+C", copyCharacterCommand),
        disabled(item(id::kPasteCharacter, "Paste Character", "Ctrl+Shift+V", pasteCharacterCommand))}},
      {"Colours",
       {loading(id::kLoadColourData, "Load Colour Data", Component::Colours, "--load-colours"), separator(),
        saving(id::kSaveColourData, "Save Colour Data", Component::Colours, "--save-colours"), separator(),
        loading(id::kLoadTileColours, "Load Tile Colours", Component::TileColours, "--load-tile-colours"),
        saving(id::kSaveTileColours, "Save Tile Colours", Component::TileColours, "--save-tile-colours"), separator(),
        loading(id::kLoadScreenColours, "Load Screen Colours", Component::ScreenColours, "--load-screen-colours"),
        saving(id::kSaveScreenColours, "Save Screen Colours", Component::ScreenColours, "--save-screen-colours"),
        separator(), command(id::kClearColourData, "Clear Colour Data", clearCommand, static_cast<int>(Clearing::Colours))}},
      {"Tiles",
       {loading(id::kLoadTileData, "Load Tile Data", Component::Tiles, "--load-tiles"), separator(),
        saving(id::kSaveTileData, "Save Tile Data", Component::Tiles, "--save-tiles"), separator(),
        inBatch(command(id::kSetTileSize, "Set Tile Size..", setTileSizeCommand),
                {"--tile-size", {size(ProjectData::kMaxTileSide, "expected WxH, each 1..8")}}),
        separator(),
        inBatch(command(id::kRemoveDuplicateTiles, "Remove Duplicate Tiles", removeDuplicatesCommand, 1),
                {"--remove-duplicate-tiles"}),
        inBatch(command(id::kRemoveUnusedTiles, "Remove Unused Tiles", removeUnusedCommand, 1), {"--remove-unused-tiles"}),
        separator(), command(id::kClearTileData, "Clear Tile Data", clearCommand, static_cast<int>(Clearing::Tiles)),
        separator(), item(id::kNextTileKey, "Next Tile", "F2"), item(id::kPreviousTileKey, "Previous Tile", "F1"),
        separator(),
        item(id::kFlipTileHorizontally, label::kFlipTileHorizontally, "Shift+H", flipTileCommand,
             static_cast<int>(TileFlip::Horizontally)),
        item(id::kFlipTileVertically, label::kFlipTileVertically, "Shift+V", flipTileCommand,
             static_cast<int>(TileFlip::Vertically)),
        // One of them ticked at a time: where the document's colours live.
        separator(),
        checked(inBatch(command(id::kColourPerCharacter, "Colour Per Character", setAttributeSourceCommand,
                                static_cast<int>(AttributeSource::Character)),
                        {"--colour-source",
                         {words("", {{"char", "0"}, {"tile", "1"}, {"screen", "2"}}, "expected char, tile or screen")}})),
        checked(command(id::kColourPerTileCell, "Colour Per Tile Cell", setAttributeSourceCommand,
                        static_cast<int>(AttributeSource::TileCell))),
        checked(command(id::kColourPerScreenCell, "Colour Per Screen Cell", setAttributeSourceCommand,
                        static_cast<int>(AttributeSource::ScreenCell)))}},
      {"Map",
       {loading(id::kLoadMapData, "Load Map Data", Component::Map, "--load-map"), separator(),
        saving(id::kSaveMapData, "Save Map Data", Component::Map, "--save-map"), separator(),
        inBatch(command(id::kSetMapSize, "Set Map Size", setMapSizeCommand), {"--map-size", {size(65535, "expected WxH")}}),
        separator(),
        inBatch(item(id::kReplaceTile, "Replace Tile..", "Ctrl+H", replaceTileCommand),
                {"--replace-tile",
                 {number("tile", 0, 255, "expected a tile number 0..255"),
                  number("replacement", 0, 255, "expected a tile number 0..255")}}),
        separator(), item(id::kInsertMapRow, "Insert Row", "Ctrl+Shift+Down", mapLineCommand, static_cast<int>(MapLine::InsertRow)),
        item(id::kDeleteMapRow, "Delete Row", "Ctrl+Shift+Up", mapLineCommand, static_cast<int>(MapLine::DeleteRow)),
        item(id::kInsertMapColumn, "Insert Column", "Ctrl+Shift+Right", mapLineCommand,
             static_cast<int>(MapLine::InsertColumn)),
        item(id::kDeleteMapColumn, "Delete Column", "Ctrl+Shift+Left", mapLineCommand,
             static_cast<int>(MapLine::DeleteColumn)),
        separator(), item(id::kShiftMapLeft, "Shift Map Left", "Alt+Left", shiftMapCommand, static_cast<int>(MapShift::Left)),
        item(id::kShiftMapRight, "Shift Map Right", "Alt+Right", shiftMapCommand, static_cast<int>(MapShift::Right)),
        item(id::kShiftMapUp, "Shift Map Up", "Alt+Up", shiftMapCommand, static_cast<int>(MapShift::Up)),
        item(id::kShiftMapDown, "Shift Map Down", "Alt+Down", shiftMapCommand, static_cast<int>(MapShift::Down)),
        separator(), importing(command(id::kImportPicture, "Import/Convert .BMP Image", importPictureCommand), nullptr),
        inBatch(command(id::kExportMapPicture, "Export Map As .BMP Image", exportMapPictureCommand),
                {"--export-map-bmp", {file()}}),
        separator(),
        mapTable(id::kExportCharMap, "Export A Character Map", exportCharMapCommand, MapTable::Chars, "--export-charmap",
                 nullptr),
        separator(), command(id::kClearMapData, "Clear Map Data", clearCommand, static_cast<int>(Clearing::Map)),
        separator(), item(id::kScrollRight, "Scroll Right", "Right"), item(id::kScrollLeft, "Scroll Left", "Left"),
        item(id::kScrollUp, "Scroll Up", "Up"), item(id::kScrollDown, "Scroll Down", "Down")}},
      {"Brush",
       {item(id::kMakeBrush, "Make A Brush"), separator(),
        checked(item(id::kIncludeTrigsInBrush, "Include Trigs In Brush?"), false)}},
      {"Trigger Map",
       {checked(command(id::kUseTrigMap, "Use Trigger Map", toggleTrigMapCommand)), separator(),
        needsTrigMap(disabled(loading(id::kLoadTrigmapData, "Load Trigmap Data", Component::Trigs, "--load-trigs"))),
        separator(),
        needsTrigMap(disabled(saving(id::kSaveTrigmapData, "Save Trigmap Data", Component::Trigs, "--save-trigs"))),
        separator(),
        needsTrigMap(disabled(command(id::kClearTrigmapData, "Clear Trigmap Data", clearCommand,
                                      static_cast<int>(Clearing::Trigs))))}},
      {"Tools",
       {checked(item(id::kFloodFill, "Flood Fill", "F")), checked(item(id::kSelectArea, "Select Area", "R")),
        separator(), checked(item(id::kMapOverview, "Map Overview", "Ctrl+M"))}},
      {"Import/Export",
       {importing(command(id::kImportPicturePart, "Import/Convert Part Of An Image..", importPicturePartCommand), "--crop"),
        command(id::kChooseColoursForPicture, "Choose Shared Colours For An Image..", chooseColoursCommand), separator(),
        inBatch(command(id::kExportAssembler, "Export All As Assembler Source..", exportAssemblerCommand),
                {"--export-asm",
                 {file()},
                 {{"--dialect", text("dialect", readsDialect, "expected acme, 64tass, ca65 or kickass")},
                  {"--segment", text("segment", readsSegment, "expected letters, digits and _, not starting with a digit"),
                   0, "--dialect", "ca65", "acme"}}}),
        inBatch(command(id::kExportCHeader, "Export All As C Header..", exportCHeaderCommand), {"--export-c-header", {file()}}),
        separator(), savingPrg(id::kSaveCharsetPrg, "Save Charset As PRG..", Component::Charset, "--save-charset"),
        savingPrg(id::kSaveColourDataPrg, "Save Colour Data As PRG..", Component::Colours, "--save-colours"),
        savingPrg(id::kSaveTileDataPrg, "Save Tile Data As PRG..", Component::Tiles, "--save-tiles"),
        savingPrg(id::kSaveMapDataPrg, "Save Map Data As PRG..", Component::Map, "--save-map"),
        needsTrigMap(disabled(savingPrg(id::kSaveTrigmapDataPrg, "Save Trigmap Data As PRG..", Component::Trigs, "--save-trigs"))),
        savingPrg(id::kSaveTileColoursPrg, "Save Tile Colours As PRG..", Component::TileColours, "--save-tile-colours"),
        savingPrg(id::kSaveScreenColoursPrg, "Save Screen Colours As PRG..", Component::ScreenColours,
                  "--save-screen-colours"),
        mapTable(id::kExportCharMapPrg, "Export A Character Map As PRG..", exportCharMapPrgCommand, MapTable::Chars,
                 "--export-charmap", "--prg-address"),
        mapTable(id::kExportColourMap, "Export A Colour Map..", exportCharMapCommand, MapTable::Colours,
                 "--export-colourmap", nullptr),
        mapTable(id::kExportColourMapPrg, "Export A Colour Map As PRG..", exportCharMapPrgCommand, MapTable::Colours,
                 "--export-colourmap", "--prg-address")}},
      {"Help", {item(id::kAbout, "About")}},
      // Run by the main window's gadgets, or by batch steps alone.
      {"",
       {command(id::kCopyCharCommand, "", copyItemCommand, static_cast<int>(Items::Chars)),
        command(id::kCopyTileCommand, "", copyItemCommand, static_cast<int>(Items::Tiles)),
        command(id::kSetCharCount, "", setItemCountCommand, static_cast<int>(Items::Chars)),
        command(id::kSetTileCount, "", setItemCountCommand, static_cast<int>(Items::Tiles)),
        command(id::kAddChar, "", addItemCommand, static_cast<int>(Items::Chars)),
        command(id::kAddTile, "", addItemCommand, static_cast<int>(Items::Tiles)),
        command(id::kRemoveLastChar, "", removeLastItemCommand, static_cast<int>(Items::Chars)),
        command(id::kRemoveLastTile, "", removeLastItemCommand, static_cast<int>(Items::Tiles)),
        inBatch(command(id::kSetHiResOnly, "", setHiResOnlyCommand), {"--hires-only", {}, {}, nullptr, {{"value", "yes"}}}),
        inBatch(command(id::kSetHiResOnly, "", setHiResOnlyCommand),
                {"--multicolour-allowed", {}, {}, nullptr, {{"value", "no"}}}),
        inBatch(command(id::kSetBackground, "", setSharedColourCommand, 0),
                {"--background", {number("value", 0, 15, "expected a C64 colour 0..15")}}),
        needsMulticolour(inBatch(command(id::kSetMulticolour0, "", setSharedColourCommand, 1),
                                 {"--multicolour0", {number("value", 0, 15, "expected a C64 colour 0..15")}})),
        needsMulticolour(inBatch(command(id::kSetMulticolour1, "", setSharedColourCommand, 2),
                                 {"--multicolour1", {number("value", 0, 15, "expected a C64 colour 0..15")}})),
        inBatch(command(id::kSetTrigMap, "", setTrigMapCommand), {"--trigger-map", {words("", onOff, "expected on or off")}}),
        inBatch(command(id::kNameProject, "", nameProjectCommand),
                {"--name", {text("name", readsName, "expected letters, digits and _, starting with a letter")}}),
        command(id::kChooseColoursAndSource, "", chooseColoursAndSourceCommand)}},
  };
}

}  // namespace

const std::vector<CommandMenu>& commandTable() {
  static const std::vector<CommandMenu> table = makeTable();
  return table;
}

const CommandRow* findCommand(int id) {
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows)
      if (row.id == id && id != 0) return &row;
  return nullptr;
}

std::vector<const CommandRow*> batchRows(std::string_view step) {
  std::vector<const CommandRow*> rows;
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows)
      if (row.batch.step && step == row.batch.step) rows.push_back(&row);
  return rows;
}

}  // namespace editor
