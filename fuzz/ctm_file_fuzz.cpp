// Any file read as a CharPad project: one that fits the document writes a CTM file that reads
// back as the same document.
#include <cstddef>
#include <cstdint>

#include "editor/data/ctm_fit.h"
#include "editor/data/ctm_writer.h"
#include "editor/data/project_file.h"
#include "fuzz/fuzz_file.h"

// Only the project is compared, not the CTM bytes, since the input may store the same project in
// another way. Each std::get after a check relies on finding not returning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  auto read = readCtm(std::vector<std::uint8_t>(data, data + size));
  if (!std::holds_alternative<CtmProject>(read)) return 0;
  auto fitted = fitCtm(std::get<CtmProject>(read));
  if (!std::holds_alternative<CtmDocument>(fitted)) return 0;
  // Refers into fitted, which therefore has to stay unchanged until the last comparison.
  const ProjectData& first = *std::get<CtmDocument>(fitted).data;
  auto written = encodeCtm(first);
  if (!std::holds_alternative<std::vector<std::uint8_t>>(written)) fuzz::finding("a fitted project was not written");
  auto again = readCtm(std::get<std::vector<std::uint8_t>>(written));
  if (!std::holds_alternative<CtmProject>(again)) fuzz::finding("a written CTM file did not read");
  auto second = fitCtm(std::get<CtmProject>(again));
  if (!std::holds_alternative<CtmDocument>(second)) fuzz::finding("a written CTM file did not fit");
  // Both sides go through encodeProject with the same flag, so a difference counts only if it
  // shows in the encoded bytes.
  if (encodeProject(*std::get<CtmDocument>(second).data, false) != encodeProject(first, false))
    fuzz::finding("the written CTM file reads back as another project");
  return 0;
}
