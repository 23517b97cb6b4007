// Loading and saving the components, the project, and PRG files.
#include "editor/operations/files.h"

#include "editor/convert/prg_file.h"
#include "editor/data/project_file.h"
#include "platform/files/atomic_file.h"
#include "platform/files/read_file.h"

namespace editor {
namespace {

// The extended form at its largest: 8 x 8 tiles with their colours, a map of 65536 cells with
// trigger bytes and 64 screen colours each (a file holds one of the two kinds of colours, so
// this is a bound, not an exact size).
constexpr std::size_t kLargestProjectFile = 18 + 9 * 256 + 1 + 2 * ProjectData::kTileCapacity +
                                            2 * ProjectData::kMapCapacity + ProjectData::kScreenCapacity;
constexpr const char* kCannotLoad = "ERROR: Couldnt load file\r";

// The buffer a component file fills.
Buffer bufferOf(Component component) {
  switch (component) {
    case Component::Charset: return Buffer::Charset;
    case Component::Colours: return Buffer::Colours;
    case Component::Tiles: return Buffer::Tiles;
    case Component::Map: return Buffer::Map;
    case Component::Trigs: return Buffer::Trigs;
    case Component::TileColours: return Buffer::TileColours;
    case Component::ScreenColours: break;
  }
  return Buffer::ScreenColours;
}

}  // namespace

std::variant<ComponentFile, Failure> readComponentFile(Component component, const std::string& path,
                                                       const ProjectData& project) {
  const ComponentFormat& format = componentFormat(component);
  const files::ReadResult file = files::readWholeFile(path, longestFile(project, component, path));
  if (file.status == files::ReadResult::Status::CannotOpen) return Failure{kCannotLoad, ""};
  if (file.status == files::ReadResult::Status::TooBig) return Failure{format.tooBigMessage, ""};
  const ComponentData data = componentData(path, file.bytes);
  if (!data.error.empty()) return Failure{data.error, ""};
  return ComponentFile{{data.bytes.begin(), data.bytes.end()}, data.note,
                       sizeMismatch(project, component, data.bytes.size()).value_or("")};
}

void loadComponent(Document& document, Component component, const ComponentFile& file) {
  loadComponentBytes(document.wholeOf(bufferOf(component)), component, file.bytes);
}

MaybeFailure loadProject(Document& document, const std::string& path) {
  // A file longer than the largest project cannot be one; it is not read in.
  const files::ReadResult file = files::readWholeFile(path, kLargestProjectFile);
  if (file.status == files::ReadResult::Status::CannotOpen) return Failure{kCannotLoad, ""};
  std::optional<std::size_t> trigBytes;
  if (file.status == files::ReadResult::Status::Ok) trigBytes = loadProjectFile(file.bytes, document.unrecorded());
  if (!trigBytes) return Failure{"ERROR: Project file is not in the correct format", ""};
  if (*trigBytes > 0) document.setTrigMapUnrecorded(true);
  document.unrecorded().name = projectNameFromPath(path);
  return std::nullopt;
}

MaybeFailure saveProject(Document& document, const std::string& path) {
  if (const auto failure = saveBytes(path, encodeProject(document.data(), document.trigMapOn()))) return failure;
  document.markSaved();
  return std::nullopt;
}

MaybeFailure saveBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // A file that cannot be written whole is reported like one that cannot be created, and why.
  if (const files::WriteResult written = files::writeFileAtomically(path, bytes); !written)
    return Failure{files::withReason("ERROR: Cannot create file\r", path, written), ""};
  return std::nullopt;
}

std::variant<std::vector<std::uint8_t>, Failure> prgBytes(std::span<const std::uint8_t> bytes, int address) {
  auto file = prgFile(bytes, address);
  if (!file) return Failure{"ERROR: The data would run past $FFFF from that load address\r", ""};
  return std::move(*file);
}

}  // namespace editor
