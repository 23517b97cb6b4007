#include "converters/common/run_conversion.h"

#include "platform/files/atomic_file.h"
#include "platform/files/same_file.h"

namespace converters {

std::optional<SourcePicture> loadSourcePicture(ConverterFront& front, const std::string& path, const ReaderWords& words,
                                               Outcome& outcome) {
  auto result = readSourcePicture(path, words);
  if (auto* failure = std::get_if<Failure>(&result)) {
    front.show(failure->text, failure->caption);
    outcome = failure->outcome;
    return std::nullopt;
  }
  outcome = Outcome::Done;
  return std::move(std::get<SourcePicture>(result));
}

Outcome runConversion(ConverterFront& front, const ReaderWords& words, const ConvertPicture& convert) {
  Outcome outcome = Outcome::Done;
  const std::string source = front.sourcePath();
  std::optional<SourcePicture> picture = loadSourcePicture(front, source, words, outcome);
  if (!picture) return outcome;

  const Conversion conversion = convert(*picture);
  picture.reset();  // the pixels are not needed any more
  for (const std::string& notice : conversion.notices) front.show(notice, {});
  if (conversion.outcome != Outcome::Done) return conversion.outcome;

  // A cancelled dialog counts as a file that cannot be created; files written before stay.
  for (const OutputFile& file : conversion.outputs) {
    const std::string path = front.outputPath(file);
    // Writing over the picture would destroy it; the user can choose another name.
    if (files::isSameFile(path, source)) {
      front.show(kOutputIsSource, {});
      return Outcome::Abandoned;
    }
    if (const files::WriteResult written = files::writeFileAtomically(path, file.bytes); !written) {
      front.show(files::withReason("ERROR: Cannot create file\r", path, written), {});
      return Outcome::Quit;
    }
  }
  front.show(conversion.summary, {});
  return Outcome::Done;
}

}  // namespace converters
