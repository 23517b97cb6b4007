#include "editor/operations/ctm_files.h"

#include "editor/data/ctm_fit.h"
#include "editor/data/ctm_writer.h"
#include "editor/data/project_file.h"
#include "editor/operations/files.h"
#include "platform/files/read_file.h"

namespace editor {
namespace {

// Far more than any project the document holds takes; a longer file is not read in.
constexpr std::size_t kLargestCtmFile = 4u << 20;

Failure refused(const std::string& why) { return Failure{why, "ERROR"}; }

}  // namespace

std::variant<CtmNotes, Failure> importCtm(Document& document, const std::string& path) {
  const files::ReadResult file = files::readWholeFile(path, kLargestCtmFile);
  if (file.status == files::ReadResult::Status::CannotOpen) return Failure{"ERROR: Couldnt load file\r", ""};
  if (file.status == files::ReadResult::Status::TooBig)
    return refused("The file is larger than any CharPad project mosaiker can hold.");
  auto read = readCtm(file.bytes);
  if (const auto* why = std::get_if<std::string>(&read)) return refused(*why);
  auto fitted = fitCtm(std::get<CtmProject>(read));
  if (const auto* why = std::get_if<std::string>(&fitted)) return refused(*why);
  CtmDocument& ctm = std::get<CtmDocument>(fitted);
  ctm.data->name = projectNameFromPath(path);
  document.unrecorded() = std::move(*ctm.data);
  document.setTrigMapUnrecorded(false);
  return std::move(ctm.notes);
}

std::variant<CtmNotes, Failure> exportCtm(const Document& document, const std::string& path) {
  auto bytes = encodeCtm(document.data());
  if (const auto* why = std::get_if<std::string>(&bytes)) return refused(*why);
  if (auto failure = saveBytes(path, std::get<std::vector<std::uint8_t>>(bytes))) return *failure;
  CtmNotes notes;
  if (document.trigMapOn()) notes.push_back("The trigger map is not written: a CTM file has no place for it.");
  return notes;
}

}  // namespace editor
