/*
 * Gathers a project's numbers and byte tables under labels for a source export. exportContent
 * derives one prefix from the project name and uses it for every label, then appends entries in a
 * fixed order, with those that depend on the model after the common ones. isLabelName runs the
 * same clean-up and accepts a name that it leaves unchanged.
 */
#include "editor/convert/export_tables.h"

#include <cctype>

#include "editor/convert/map_export.h"
#include "editor/data/component_files.h"

namespace editor {

std::string labelPrefix(const std::string& name) {
  std::string prefix;
  // Bytes from 128 up become "_" whatever the locale says, so a two-byte UTF-8 letter gives two.
  // "2 Fast!" turns into "2_Fast_" here and ends as "n2_Fast_".
  for (unsigned char c : name) prefix += std::isalnum(c) && c < 128 ? static_cast<char>(c) : '_';
  // A leading "_" or digit means a local label or no label at all to some assemblers.
  const auto first = prefix.find_first_not_of('_');
  if (first == std::string::npos) return "";
  prefix.erase(0, first);
  if (std::isdigit(static_cast<unsigned char>(prefix[0]))) prefix = "n" + prefix;
  return prefix;
}

// An empty name equals its own empty prefix, so it needs a test of its own.
bool isLabelName(const std::string& name) { return !name.empty() && labelPrefix(name) == name; }

ExportContent exportContent(const ProjectData& project, bool trigMapOn) {
  const std::string prefix = labelPrefix(project.name);
  // Without a prefix the "_" is dropped too, or the label would start with one.
  auto label = [&](const char* item) { return prefix.empty() ? std::string(item) : prefix + "_" + item; };
  std::vector<ExportConstant> constants{
      {label("mapwidth"), project.mapWidth},         {label("mapheight"), project.mapHeight},
      {label("tilecount"), project.tileCount},       {label("charcount"), project.charCount},
      {label("background"), project.background},     {label("multicolour0"), project.multicolour0},
      {label("multicolour1"), project.multicolour1}, {label("hiresonly"), project.hiResOnly ? 1 : 0},
  };
  std::vector<ExportTable> tables{
      {label("charset"), componentBytes(project, Component::Charset)},
      {label("colours"), componentBytes(project, Component::Colours)},
      {label("tiles"), componentBytes(project, Component::Tiles)},
      {label("map"), componentBytes(project, Component::Map)},
  };
  if (trigMapOn) tables.push_back({label("trigmap"), componentBytes(project, Component::Trigs)});
  tables.push_back({label("charmap"), characterMap(project)});
  if (!project.isClassicModel()) {
    constants.push_back({label("tilewidth"), project.tileWidth});
    constants.push_back({label("tileheight"), project.tileHeight});
    constants.push_back({label("coloursource"), static_cast<int>(project.attributeSource)});
    if (project.attributeSource == AttributeSource::TileCell)
      tables.push_back({label("tilecolours"), componentBytes(project, Component::TileColours)});
    if (project.attributeSource == AttributeSource::ScreenCell)
      tables.push_back({label("screencolours"), componentBytes(project, Component::ScreenColours)});
    tables.push_back({label("colourmap"), colourMap(project)});
  }
  return {constants, tables};
}

}  // namespace editor
