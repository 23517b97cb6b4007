/*
 * Answers questions from what the target scripted beforehand, oldest first, and ends the run when
 * nothing is left for a question. File paths, yes/no answers and list choices are kept apart, so
 * order matters only within one kind. Number and text questions cannot be scripted and end the run
 * whenever they are asked.
 */
#include "fuzz/scripted_questions.h"

#include <cstdio>

#include "fuzz/fuzz_file.h"

namespace fuzz {
namespace {

// Does not return, so callers can go on to front() without an else branch.
[[noreturn]] void unscripted(const std::string& question) {
  std::fprintf(stderr, "fuzz: \"%s\" has no scripted answer\n", question.c_str());
  finding("a question nobody scripted");
}

}  // namespace

std::optional<int> ScriptedQuestions::number(const editor::NumberQuestion& question, const std::string&) {
  unscripted(question.prompt);
}

std::optional<std::string> ScriptedQuestions::text(const editor::TextQuestion& question, const std::string&) {
  unscripted(question.prompt);
}

std::string ScriptedQuestions::file(const editor::FileQuestion& question) {
  if (files_.empty()) unscripted(question.title);
  std::string path = files_.front();
  files_.pop_front();
  return path;
}

bool ScriptedQuestions::yesNo(const editor::YesNoQuestion& question) {
  if (yesNo_.empty()) unscripted(question.question);
  const bool yes = yesNo_.front();
  yesNo_.pop_front();
  return yes;
}

editor::ChangesAnswer ScriptedQuestions::unsavedChanges(const std::string& question) {
  // Draws on the yes/no queue, so it uses up an answer the next yesNo would otherwise get.
  return yesNo({"discard", "", question}) ? editor::ChangesAnswer::Discard : editor::ChangesAnswer::Cancel;
}

std::optional<int> ScriptedQuestions::choice(const editor::ChoiceQuestion& question, int proposal) {
  if (choices_ == 0) unscripted(question.prompt);
  --choices_;
  // As in the window's list, only an item that is there can be chosen.
  if (proposal < 0 || proposal >= static_cast<int>(question.labels.size()))
    finding("a list proposes no item of its own");
  return proposal;
}

}  // namespace fuzz
