/*
 * Checks how the arguments of one batch step stand in for a user. BatchQuestions looks an answer
 * up by the question's key, gives it once, falls back on the proposal when the key is absent, and
 * marks the step as failed when neither will do. Each test builds a step from a map of answers,
 * asks it questions and compares what was written to `err`.
 */
#include "editor/batch/batch_questions.h"

#include <sstream>

#include <gtest/gtest.h>

#include "editor/operations/answers.h"

namespace editor {
namespace {

BatchStep stepAnswering(std::map<std::string, std::string> answers) {
  BatchStep step;
  step.option = "--step";
  step.answers = std::move(answers);
  return step;
}

TEST(BatchQuestions, AnAnswerIsGivenOnceAndARefusedOneFailsTheStep) {
  std::ostringstream err;
  const BatchStep step = stepAnswering({{"dialect", "dasm"}, {"width", "7"}});
  BatchQuestions ask(step, err);
  const TextQuestion dialect{"dialect", "Mosaiker", "Assembler?"};
  EXPECT_EQ(ask.text(dialect, "acme"), "dasm");
  EXPECT_FALSE(ask.stepFailed());
  // A command that asks again has refused the answer: the arguments have no other.
  EXPECT_FALSE(ask.text(dialect, "acme"));
  EXPECT_TRUE(ask.stepFailed());
  EXPECT_EQ(err.str(), "mosaiker: --step: the arguments give no (acceptable) answer to \"Assembler?\"\n");
}

TEST(BatchQuestions, AMissingAnswerIsTheProposalAndANumberMustRead) {
  std::ostringstream err;
  const BatchStep step = stepAnswering({{"width", "300"}});
  BatchQuestions ask(step, err);
  EXPECT_EQ(ask.number({"height", "", "Height?", parseTileNumber}, "12"), 12);
  // The key is present, but parseTileNumber does not take 300. The proposal 1 is not used in its
  // place: it stands in for a missing answer, not for a bad one.
  EXPECT_FALSE(ask.number({"width", "", "Width?", parseTileNumber}, "1"));
  EXPECT_TRUE(ask.stepFailed());
  EXPECT_EQ(err.str(), "mosaiker: --step: the arguments give no (acceptable) answer to \"Width?\"\n");
}

TEST(BatchQuestions, YesNoComesFromTheArgumentsAndChangesMayAlwaysGo) {
  std::ostringstream err;
  const BatchStep step = stepAnswering({{"partial-tiles", "yes"}});
  BatchQuestions ask(step, err);
  // A question the arguments answer writes nothing, so `err` below holds the line of the later
  // question alone.
  EXPECT_TRUE(ask.yesNo({"partial-tiles", "", "Complete them?"}));
  EXPECT_EQ(ask.unsavedChanges("Save changes?"), ChangesAnswer::Discard) << "no one to save them for";
  EXPECT_FALSE(ask.yesNo({"screenshot", "", "Take the screen?", true}));
  EXPECT_EQ(err.str(), "Take the screen? No\n") << "a default No is written when the question asks for it";
  EXPECT_FALSE(ask.stepFailed());
}

}  // namespace
}  // namespace editor
