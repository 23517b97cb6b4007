/*
 * Answers a command's questions from the step's stored answers, and fails the step where they do
 * not settle one. Numbers and texts go through answer(), which serves each key once; files, yes/no
 * questions and settings read the map directly and may be asked again. Once failed_ is set,
 * nothing here clears it.
 */
#include "editor/batch/batch_questions.h"

namespace editor {

std::optional<std::string> BatchQuestions::answer(const char* key, const std::string& proposal) {
  // Asked again, the answer given was refused: the arguments have no other.
  if (!given_.insert(key).second) return std::nullopt;
  const auto found = step_.answers.find(key);
  return found != step_.answers.end() ? found->second : proposal;
}

void BatchQuestions::unanswered(const std::string& prompt) {
  err_ << "mosaiker: " << step_.option << ": the arguments give no (acceptable) answer to \"" << prompt << "\"\n";
  failed_ = true;
}

std::optional<int> BatchQuestions::number(const NumberQuestion& question, const std::string& proposal) {
  const auto given = answer(question.key, proposal);
  // The proposal passes through the same reader as a typed answer, so an unreadable one fails the
  // step too.
  const auto value = given ? question.read(*given) : std::nullopt;
  if (!value) unanswered(question.prompt);
  return value;
}

std::optional<std::string> BatchQuestions::text(const TextQuestion& question, const std::string& proposal) {
  const auto given = answer(question.key, proposal);
  if (!given) unanswered(question.prompt);
  return given;
}

std::string BatchQuestions::file(const FileQuestion&) {
  const auto found = step_.answers.find("file");
  return found != step_.answers.end() ? found->second : "";
}

bool BatchQuestions::yesNo(const YesNoQuestion& question) {
  const auto found = step_.answers.find(question.key);
  // A missing answer counts as no and does not fail the step.
  const bool yes = found != step_.answers.end() && (found->second == "yes" || found->second == "1");
  if (!yes && question.notedWhenNo) tell(question.question + " No");
  return yes;
}

// A list cannot be shown: the command takes its answer by name from a setting first.
std::optional<int> BatchQuestions::choice(const ChoiceQuestion& question, int) {
  // Fails even if the step has an answer under some key; the list's proposal is ignored as well.
  unanswered(question.namedPrompt);
  return std::nullopt;
}

std::string BatchQuestions::setting(const char* key, const std::string& standard) {
  const auto found = step_.answers.find(key);
  return found != step_.answers.end() ? found->second : standard;
}

void BatchQuestions::tell(const std::string& text) {
  std::string line = text;
  for (char& c : line)
    if (c == '\r') c = '\n';
  // An empty text still gives one line.
  if (line.empty() || line.back() != '\n') line += '\n';
  err_ << line << std::flush;
}

void BatchQuestions::fail(const Failure& failure) {
  tell(failure.text);
  failed_ = true;
}

}  // namespace editor
