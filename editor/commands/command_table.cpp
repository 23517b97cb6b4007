// Every command of the editor: the menu bar, the commands that only gadgets and batch steps run,
// and how batch mode names each and --help tells of it.
#include "editor/commands/command_table.h"

#include "editor/commands/char_tile_commands.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/command_rows.h"
#include "editor/commands/component_commands.h"
#include "editor/commands/ctm_rows.h"
#include "editor/commands/document_commands.h"
#include "editor/commands/export_commands.h"
#include "editor/commands/export_rows.h"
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

using namespace rows;
using Section = BatchForm::Section;

// A BatchValue keeps its check as a plain function pointer that returns bool, so these small
// functions reduce each parser's result to whether the text was readable. The parsed value itself
// is dropped here; the row carries just the check.
bool readsPart(std::string_view t) { return parsePartRequest(t).has_value(); }
// The lookup returns a null pointer for a name that it does not find, which makes the text
// unreadable for --palette.
bool readsPalette(std::string_view t) { return findPublishedPalette(t) != nullptr; }
bool readsDialect(std::string_view t) { return parseAsmDialect(t).has_value(); }
bool readsSegment(std::string_view t) { return isCa65Identifier(t); }
// A string_view does not turn into a std::string by itself, hence the explicit copy.
bool readsName(std::string_view t) { return isLabelName(std::string(t)); }
template <typename E>
int of(E e) {
  // A row has one int argument for its command, so an enumerator is passed as its number. This
  // lets one function serve several rows: removeDuplicatesCommand runs for characters with
  // of(Items::Chars) and for tiles with of(Items::Tiles). The enum's type is lost on the way, so
  // the compiler cannot tell when a row pairs a command with an enumerator of the wrong enum.
  return static_cast<int>(e);
}

// A component's raw binary in and out, and written from a load address as a PRG file.
BatchModifier prgAddress() {
  // The limit 0xFFFF is the 65535 of the message; change both together. The same modifier has two
  // parts to play: its number is the answer to "address", and its presence chooses the PRG row of
  // a step, as savingPrg() and mapTablePrg() name it in chosenBy.
  return modifier("--prg-address", number("address", 0, 0xFFFF, "expected an address 0..65535", "N"));
}
// The component travels as the row's argument, so a further loadable component needs a row but no
// new command function. The step takes one value, the file, and no modifiers.
CommandRow loading(int id, const char* text, Component c, const char* step, const char* help) {
  return inBatch(command(id, text, loadComponentCommand, of(c)), Section::Loading, step, help, {file()});
}
// The raw form of a save step. It lists --prg-address although its own command writes the plain
// binary, because the option belongs to the step as a whole: giving it switches to the row that
// savingPrg() makes for the same step.
CommandRow saving(int id, const char* text, Component c, const char* step, const char* help) {
  return inBatch(command(id, text, saveComponentCommand, of(c)), Section::Saving, step, help, {file()}, {prgAddress()});
}
// The PRG form of a step that saving() has already described, so it gives no section or help of
// its own. The step must be spelled exactly as in the saving() row, since batchRows() brings the
// two together by comparing that text. For example, "--save-map" stands in both the Map menu and
// the Import/Export menu.
CommandRow savingPrg(int id, const char* text, Component c, const char* step) {
  return alsoInBatch(command(id, text, saveComponentPrgCommand, of(c)), step, "--prg-address", {file()}, {prgAddress()});
}

// Shared by the whole-picture row and the part row of --import, so that both accept the same
// options. A modifier works by answering a key: --nearest and --palette both answer "palette", the
// first with the fixed kStructureAnswer and the second with the name given, so they are two ways
// to settle one question. The list of palette names is put into the messages from
// publishedPaletteNames(), so a new palette needs no change here.
std::vector<BatchModifier> importModifiers() {
  return {
      modifier("--crop", text("part", readsPart, "expected auto or X,Y,W,H", "auto|X,Y,W,H"),
               "auto: the 320 x 200 screen: all of a 320 x 200 picture, (32,35) of a 384 x 272 "
               "full-border screenshot, or the area inside a one-colour frame; any other picture "
               "is refused. X,Y,W,H: that part of the picture"),
      modifier("--nearest", flag("palette", kStructureAnswer),
               "number the colours of a picture in no known C64 palette by the C64's colour "
               "structure (refused, naming both numbers, where unclear)"),
      modifier("--palette", text("palette", readsPalette, std::string("expected one of ") + publishedPaletteNames(), "NAME"),
               "read the colours of a picture in no known C64 palette through one published "
               "palette: " + publishedPaletteNames()),
      modifier("--allow-truncation", flag("allow-truncation", "yes"),
               "go on when more than 256 characters or tiles leave some out"),
      modifier("--complete-tiles", flag("partial-tiles", "yes"),
               "complete the tiles that the picture's last character rows and columns fill only "
               "in part with background, so that the map covers the whole picture (by default "
               "they are left out, and said so)"),
      [] {
        // modifier() has no parameter for runsFirst, so a lambda called on the spot makes the
        // modifier, sets the field and yields it as an element of the list. The one accepted word,
        // auto, is also its own answer.
        BatchModifier m = modifier("--colours", words("colours", {{"auto", "auto"}}, "expected auto"),
                                   "choose the shared colours (and hi-res only) for the fewest characters, and the "
                                   "colour source: per character when the picture fits 256 characters and 256 "
                                   "tiles, else per tile cell, else per screen cell");
        // Refers to the command by its id. Its row, in the untitled last menu, has no batch step,
        // so batchRows() does not return it and it has to be looked up with findCommand();
        // removing that row would leave this id pointing at nothing.
        m.runsFirst = id::kChooseColoursAndSource;
        return m;
      }(),
  };
}
// Gives the row a standing "no" to allow-truncation, the key to which --allow-truncation answers
// "yes". Without the option, a picture with, say, 300 different characters therefore meets a
// refusal to leave any out, rather than a question that nobody is there to answer.
CommandRow importing(CommandRow row) {
  return answering(inBatch(row, Section::Loading, "--import", "import and convert a picture, with these options after it:",
                           {file("PICTURE")}, importModifiers()),
                   {{"allow-truncation", "no"}});
}
// The row that --import uses when --crop is given. Answers belong to a row and not to a step, so
// the standing "no" has to be repeated here; otherwise a cropped import would lack it.
CommandRow importingPart(CommandRow row) {
  return answering(alsoInBatch(row, "--import", "--crop", {file("PICTURE")}, importModifiers()),
                   {{"allow-truncation", "no"}});
}

// A rectangle of the character map (or of its colours) from the map's top left.
std::vector<BatchModifier> mapTableModifiers() {
  // Used by the raw and the PRG rows alike, so a rectangle can be combined with a load address.
  // The option keeps the name --charmap-size for the colour map too. The limit of 65535 is the
  // same as that of --map-size, though this size counts characters and that one tiles.
  return {modifier("--charmap-size", size(65535, "expected WxH"), "a rectangle from the top left (default: all of it)"),
          prgAddress()};
}
// Takes a finished row, because the caller chooses between characters and colours through the
// MapTable argument; this adds just the batch form that both tables share.
CommandRow mapTable(CommandRow row, const char* step, const char* help) {
  return inBatch(row, Section::Saving, step, help, {file()}, mapTableModifiers());
}
// The partner of mapTable() for the same step, chosen by --prg-address. The row passed in must
// already hold exportCharMapPrgCommand, as nothing here changes which command runs.
CommandRow mapTablePrg(CommandRow row, const char* step) {
  return alsoInBatch(row, step, "--prg-address", {file()}, mapTableModifiers());
}

// These rows differ in their CharTransform number alone as far as the command is concerned. They
// get no batch form, so no step of batch mode names them.
CommandRow transform(int id, const char* text, const char* keys, CharTransform t) {
  return item(id, text, keys, transformCharCommand, of(t));
}
// The number `which` tells setSharedColourCommand which colour to set: 0 for the background, 1 and
// 2 for the two multicolours. The text is empty because a gadget, not a menu, runs the command.
// The multicolour rows are wrapped in needsMulticolour() where they are made; the background is
// not, and so can be set in hi-res only as well.
CommandRow sharedColour(int id, int which, const char* step, const char* help) {
  return inBatch(command(id, "", setSharedColourCommand, which), Section::Settings, step, help,
                 {number("value", 0, 15, "expected a C64 colour 0..15", "N")});
}

// Menus and rows appear here in their display order. Rows without a function, such as Undo, Quit
// and the scrolling keys, carry a null run and must be handled by their id. --colour-source sits
// on one of its three rows, because its word replaces the argument: "screen" gives "2", so these
// digits must stay equal to the numbers of AttributeSource. kSetHiResOnly has two rows, one step
// answering yes and the other no, and findCommand() returns the first.
std::vector<CommandMenu> makeTable() {
  return {
      {"Project",
       {item(id::kNewProject, "New Project", "Ctrl+N", newProjectCommand), separator(),
        inBatch(item(id::kLoadProject, "Load Project", "Ctrl+O", loadProjectCommand), Section::Loading,
                "--load-project", "a project file, named after which the project is", {file()}),
        importCtmRow(), separator(), item(id::kSave, "Save", "Ctrl+S", saveCommand),
        inBatch(item(id::kSaveProject, "Save Project", "Ctrl+Shift+S", saveProjectAsCommand), Section::Saving,
                "--save-project", "the project file", {file()}),
        exportCtmRow(), separator(), item(id::kQuit, "Quit", "Ctrl+Q")}},
      // Nothing to undo or redo at start-up, and nothing selected.
      {"Edit",
       {disabled(item(id::kUndo, "Undo", "Ctrl+Z")), disabled(item(id::kRedo, "Redo", "Ctrl+Shift+Z")), separator(),
        disabled(item(id::kCut, "Cut", "Ctrl+X")), disabled(item(id::kCopy, "Copy", "Ctrl+C")),
        item(id::kPaste, "Paste", "Ctrl+V"), disabled(item(id::kDelete, "Delete", "Delete")),
        disabled(item(id::kDropSelection, "Drop Selection", "Esc"))}},
      {"Charset",
       {loading(id::kLoadCharset, "Load Charset", Component::Charset, "--load-charset", "the character set"),
        separator(), saving(id::kSaveCharset, "Save Charset", Component::Charset, "--save-charset", "the character set"),
        separator(),
        inBatch(command(id::kRemoveDuplicateChars, "Remove Duplicate Characters", removeDuplicatesCommand, of(Items::Chars)),
                Section::Commands, "--remove-duplicate-chars", "one character for each that looks the same"),
        inBatch(command(id::kRemoveUnusedChars, "Remove Unused Characters", removeUnusedCommand, of(Items::Chars)),
                Section::Commands, "--remove-unused-chars", "the characters no tile uses (character 0 stays)"),
        separator(), command(id::kClearCharset, "Clear Charset", clearCommand, of(Clearing::Charset)), separator(),
        transform(id::kFlipCharHorizontally, label::kFlipCharHorizontally, "H", CharTransform::FlipHorizontally),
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
       {loading(id::kLoadColourData, "Load Colour Data", Component::Colours, "--load-colours", "each character's colour"),
        separator(),
        saving(id::kSaveColourData, "Save Colour Data", Component::Colours, "--save-colours", "each character's colour"),
        separator(),
        loading(id::kLoadTileColours, "Load Tile Colours", Component::TileColours, "--load-tile-colours",
                "the colours of the tiles' cells"),
        saving(id::kSaveTileColours, "Save Tile Colours", Component::TileColours, "--save-tile-colours",
               "the colours of the tiles' cells"),
        separator(),
        loading(id::kLoadScreenColours, "Load Screen Colours", Component::ScreenColours, "--load-screen-colours",
                "the colour of each screen cell of the map"),
        saving(id::kSaveScreenColours, "Save Screen Colours", Component::ScreenColours, "--save-screen-colours",
               "the colour of each screen cell of the map"),
        separator(), command(id::kClearColourData, "Clear Colour Data", clearCommand, of(Clearing::Colours))}},
      {"Tiles",
       {loading(id::kLoadTileData, "Load Tile Data", Component::Tiles, "--load-tiles", "the tile set"), separator(),
        saving(id::kSaveTileData, "Save Tile Data", Component::Tiles, "--save-tiles", "the tile set"), separator(),
        inBatch(command(id::kSetTileSize, "Set Tile Size..", setTileSizeCommand), Section::Settings, "--tile-size",
                "tiles of W x H characters (1..8 each); the map keeps its picture",
                {size(ProjectData::kMaxTileSide, "expected WxH, each 1..8")}),
        separator(),
        inBatch(command(id::kRemoveDuplicateTiles, "Remove Duplicate Tiles", removeDuplicatesCommand, of(Items::Tiles)),
                Section::Commands, "--remove-duplicate-tiles", "one tile for each that looks the same"),
        inBatch(command(id::kRemoveUnusedTiles, "Remove Unused Tiles", removeUnusedCommand, of(Items::Tiles)),
                Section::Commands, "--remove-unused-tiles", "the tiles the map does not use (tile 0 stays)"),
        separator(), command(id::kClearTileData, "Clear Tile Data", clearCommand, of(Clearing::Tiles)), separator(),
        item(id::kNextTileKey, "Next Tile", "F2"), item(id::kPreviousTileKey, "Previous Tile", "F1"), separator(),
        item(id::kFlipTileHorizontally, label::kFlipTileHorizontally, "Shift+H", flipTileCommand,
             of(TileFlip::Horizontally)),
        item(id::kFlipTileVertically, label::kFlipTileVertically, "Shift+V", flipTileCommand, of(TileFlip::Vertically)),
        // One of them ticked at a time: where the document's colours live.
        separator(),
        checked(inBatch(command(id::kColourPerCharacter, "Colour Per Character", setAttributeSourceCommand,
                                of(AttributeSource::Character)),
                        Section::Settings, "--colour-source",
                        "colours per character, per tile cell or per screen cell (as colour RAM); "
                        "the map keeps its picture",
                        {words("", {{"char", "0"}, {"tile", "1"}, {"screen", "2"}}, "expected char, tile or screen")})),
        checked(command(id::kColourPerTileCell, "Colour Per Tile Cell", setAttributeSourceCommand,
                        of(AttributeSource::TileCell))),
        checked(command(id::kColourPerScreenCell, "Colour Per Screen Cell", setAttributeSourceCommand,
                        of(AttributeSource::ScreenCell)))}},
      {"Map",
       {loading(id::kLoadMapData, "Load Map Data", Component::Map, "--load-map", "the map"), separator(),
        saving(id::kSaveMapData, "Save Map Data", Component::Map, "--save-map", "the map"), separator(),
        inBatch(command(id::kSetMapSize, "Set Map Size", setMapSizeCommand), Section::Settings, "--map-size",
                "the map's size in tiles", {size(65535, "expected WxH")}),
        separator(),
        inBatch(item(id::kReplaceTile, "Replace Tile..", "Ctrl+H", replaceTileCommand), Section::Commands,
                "--replace-tile", "every map cell holding tile A (0..255) gets tile B (a defined tile)",
                {number("tile", 0, 255, "expected a tile number 0..255", "A"),
                 number("replacement", 0, 255, "expected a tile number 0..255", "B")}),
        separator(), item(id::kInsertMapRow, "Insert Row", "Ctrl+Shift+Down", mapLineCommand, of(MapLine::InsertRow)),
        item(id::kDeleteMapRow, "Delete Row", "Ctrl+Shift+Up", mapLineCommand, of(MapLine::DeleteRow)),
        item(id::kInsertMapColumn, "Insert Column", "Ctrl+Shift+Right", mapLineCommand, of(MapLine::InsertColumn)),
        item(id::kDeleteMapColumn, "Delete Column", "Ctrl+Shift+Left", mapLineCommand, of(MapLine::DeleteColumn)),
        separator(), item(id::kShiftMapLeft, "Shift Map Left", "Alt+Left", shiftMapCommand, of(MapShift::Left)),
        item(id::kShiftMapRight, "Shift Map Right", "Alt+Right", shiftMapCommand, of(MapShift::Right)),
        item(id::kShiftMapUp, "Shift Map Up", "Alt+Up", shiftMapCommand, of(MapShift::Up)),
        item(id::kShiftMapDown, "Shift Map Down", "Alt+Down", shiftMapCommand, of(MapShift::Down)), separator(),
        importing(command(id::kImportPicture, "Import/Convert .BMP Image", importPictureCommand)),
        mapPictureRow(),
        separator(),
        mapTable(command(id::kExportCharMap, "Export A Character Map", exportCharMapCommand, of(MapTable::Chars)),
                 "--export-charmap", "the character of every screen cell of the map"),
        separator(), command(id::kClearMapData, "Clear Map Data", clearCommand, of(Clearing::Map)), separator(),
        item(id::kScrollRight, "Scroll Right", "Right"), item(id::kScrollLeft, "Scroll Left", "Left"),
        item(id::kScrollUp, "Scroll Up", "Up"), item(id::kScrollDown, "Scroll Down", "Down")}},
      {"Brush",
       {item(id::kMakeBrush, "Make A Brush"), separator(),
        checked(item(id::kIncludeTrigsInBrush, "Include Trigs In Brush?"), false)}},
      {"Trigger Map",
       {checked(command(id::kUseTrigMap, "Use Trigger Map", toggleTrigMapCommand)), separator(),
        needsTrigMap(disabled(loading(id::kLoadTrigmapData, "Load Trigmap Data", Component::Trigs, "--load-trigs",
                                      "the trigger map (after --trigger-map on)"))),
        separator(),
        needsTrigMap(disabled(saving(id::kSaveTrigmapData, "Save Trigmap Data", Component::Trigs, "--save-trigs",
                                     "the trigger map"))),
        separator(),
        needsTrigMap(disabled(command(id::kClearTrigmapData, "Clear Trigmap Data", clearCommand, of(Clearing::Trigs))))}},
      {"Tools",
       {checked(item(id::kFloodFill, "Flood Fill", "F")), checked(item(id::kSelectArea, "Select Area", "R")),
        separator(), checked(item(id::kMapOverview, "Map Overview", "Ctrl+M"))}},
      {"Import/Export",
       {importingPart(command(id::kImportPicturePart, "Import/Convert Part Of An Image..", importPicturePartCommand)),
        command(id::kChooseColoursForPicture, "Choose Shared Colours For An Image..", chooseColoursCommand), separator(),
        inBatch(command(id::kExportAssembler, "Export All As Assembler Source..", exportAssemblerCommand), Section::Saving,
                "--export-asm", "every table as assembler source", {file()},
                {modifier("--dialect", text("dialect", readsDialect, "expected acme, 64tass, ca65 or kickass",
                                            "acme|64tass|ca65|kickass"),
                          "the assembler (default acme)"),
                 [] {
                   // Made in a lambda for the same reason as --colours above: the condition on
                   // another option has to be set after modifier() returns.
                   BatchModifier m = modifier(
                       "--segment",
                       text("segment", readsSegment, "expected letters, digits and _, not starting with a digit", "NAME"),
                       "ca65: the segment of the tables (default RODATA); the constants are "
                       "exported as absolute symbols, for .import");
                   // The three fields form one condition: --segment goes with --dialect when that
                   // is ca65, the one dialect its help text speaks of.
                   m.onlyWith = "--dialect";
                   // Compared with what the user types after --dialect, so it must be spelled as
                   // that option accepts it.
                   m.onlyWithValue = "ca65";
                   // Stands for the dialect when --dialect is not given. It is acme and not ca65,
                   // so --segment by itself does not meet the condition. The help of --dialect
                   // names the same default; keep the two in step.
                   m.onlyWithStandard = "acme";
                   return m;
                 }()}),
        inBatch(command(id::kExportCHeader, "Export All As C Header..", exportCHeaderCommand), Section::Saving,
                "--export-c-header",
                "every table as a C header F, whose tables are defined in a .c file of its name "
                "beside it (level.h, level.c)",
                {file()}),
        separator(), savingPrg(id::kSaveCharsetPrg, "Save Charset As PRG..", Component::Charset, "--save-charset"),
        savingPrg(id::kSaveColourDataPrg, "Save Colour Data As PRG..", Component::Colours, "--save-colours"),
        savingPrg(id::kSaveTileDataPrg, "Save Tile Data As PRG..", Component::Tiles, "--save-tiles"),
        savingPrg(id::kSaveMapDataPrg, "Save Map Data As PRG..", Component::Map, "--save-map"),
        needsTrigMap(disabled(savingPrg(id::kSaveTrigmapDataPrg, "Save Trigmap Data As PRG..", Component::Trigs,
                                        "--save-trigs"))),
        savingPrg(id::kSaveTileColoursPrg, "Save Tile Colours As PRG..", Component::TileColours, "--save-tile-colours"),
        savingPrg(id::kSaveScreenColoursPrg, "Save Screen Colours As PRG..", Component::ScreenColours,
                  "--save-screen-colours"),
        mapTablePrg(command(id::kExportCharMapPrg, "Export A Character Map As PRG..", exportCharMapPrgCommand,
                            of(MapTable::Chars)),
                    "--export-charmap"),
        mapTable(command(id::kExportColourMap, "Export A Colour Map..", exportCharMapCommand, of(MapTable::Colours)),
                 "--export-colourmap", "the attribute of every screen cell of the map"),
        mapTablePrg(command(id::kExportColourMapPrg, "Export A Colour Map As PRG..", exportCharMapPrgCommand,
                            of(MapTable::Colours)),
                    "--export-colourmap"),
        separator(), charsetSheetRow(), tileSheetRow(), previewPrgRow()}},
      {"View",
       {item(id::kZoomIn, "Zoom In", "Ctrl++"), item(id::kZoomOut, "Zoom Out", "Ctrl+-"), separator(),
        checked(item(id::kCharacterGrid, "Character Grid"))}},
      {"Help", {item(id::kAbout, "About")}},
      // Run by the main window's gadgets, or by batch steps alone.
      {"",
       {command(id::kCopyCharCommand, "", copyItemCommand, of(Items::Chars)),
        command(id::kCopyTileCommand, "", copyItemCommand, of(Items::Tiles)),
        command(id::kSetCharCount, "", setItemCountCommand, of(Items::Chars)),
        command(id::kSetTileCount, "", setItemCountCommand, of(Items::Tiles)),
        command(id::kAddChar, "", addItemCommand, of(Items::Chars)),
        command(id::kAddTile, "", addItemCommand, of(Items::Tiles)),
        command(id::kRemoveLastChar, "", removeLastItemCommand, of(Items::Chars)),
        command(id::kRemoveLastTile, "", removeLastItemCommand, of(Items::Tiles)),
        answering(inBatch(command(id::kSetHiResOnly, "", setHiResOnlyCommand), Section::Settings, "--hires-only",
                          "every character in hi-res"),
                  {{"value", "yes"}}),
        answering(inBatch(command(id::kSetHiResOnly, "", setHiResOnlyCommand), Section::Settings,
                          "--multicolour-allowed", "characters in multicolour where their colour says so"),
                  {{"value", "no"}}),
        sharedColour(id::kSetBackground, 0, "--background", "the background colour"),
        needsMulticolour(sharedColour(id::kSetMulticolour0, 1, "--multicolour0", "the first multicolour")),
        needsMulticolour(sharedColour(id::kSetMulticolour1, 2, "--multicolour1", "the second multicolour")),
        inBatch(command(id::kSetTrigMap, "", setTrigMapCommand), Section::Settings, "--trigger-map",
                "the trigger map on or off", {words("", {{"on", "1"}, {"off", "0"}}, "expected on or off")}),
        inBatch(command(id::kNameProject, "", nameProjectCommand), Section::Settings, "--name",
                "the project's name, which begins every label of the source exports: letters, "
                "digits and _, starting with a letter (a new project is New; --load-project "
                "names it after its file)",
                {text("name", readsName, "expected letters, digits and _, starting with a letter", "NAME")}),
        command(id::kChooseColoursAndSource, "", chooseColoursAndSourceCommand), mapPngRow()}},
  };
}

}  // namespace

// Callers may keep the reference, and pointers to its rows, for as long as the program runs:
// findCommand() and batchRows() hand out such pointers. This holds because the table is const and
// its vectors are not resized after they are built.
const std::vector<CommandMenu>& commandTable() {
  // Built at the first call and not at program start, so the palette names and labels that the
  // rows draw on need not be ready before then. The language guarantees that this happens once,
  // even if two threads make the first call together.
  static const std::vector<CommandMenu> table = makeTable();
  return table;
}

// Refuses id 0 outright, because separators are rows made without an id and would otherwise be
// found as if they were a command. The search is linear, which suits a table of this size.
const CommandRow* findCommand(int id) {
  // The first row with the id wins. For kSetHiResOnly that is the --hires-only row with its answer
  // "yes", so code that wants the other step must go through batchRows().
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows)
      if (row.id == id && id != 0) return &row;
  // Also reached for an id that no row has, so the caller must test the result before using it.
  return nullptr;
}

// Gathers the rows that share a step, from whichever menus they stand in. Choosing among them by
// chosenBy is left to the caller. A row without a step has a null pointer there, which is tested
// first because comparing a string_view with a null pointer is undefined.
std::vector<const CommandRow*> batchRows(std::string_view step) {
  std::vector<const CommandRow*> rows;
  // Keeps the table's order. For "--import" the whole-picture row of the Map menu comes first and
  // the --crop row of Import/Export second. Moving a PRG or part row above its plain row would
  // reverse that, and the plain row is the one that holds the step's section and help.
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows)
      if (row.batch.step && step == row.batch.step) rows.push_back(&row);
  // Empty when no row has the step, which is how an unknown option shows itself. The pointers lead
  // into the static table, so the caller does not own the rows.
  return rows;
}

}  // namespace editor
