/*
 * Drives a Document through steps, undo, redo and strokes, and checks what the history keeps and
 * what listeners hear. Most changes go through paint(), which opens and commits a step around a
 * single map byte; called while another step is open, it joins that one. The tests rely on a new
 * project having a map of zeros and a character count of 1.
 */
#include "editor/data/document.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace editor {
namespace {

Document makeDocument(std::size_t limit = Document::kDefaultHistoryLimit) {
  return Document(std::make_unique<ProjectData>(), limit);
}

// The Edit commits when the function returns, after the byte is written, so the commit sees the
// new value.
void paint(Document& d, int index, int tile, const char* label = "Paint Map") {
  const Edit step(d, label, Place{});
  d.byte(Buffer::Map, index) = static_cast<std::uint8_t>(tile);
}

TEST(Document, StepsKeepOnlyWhatChangedAndUndoInOrder) {
  Document d = makeDocument();
  int notified = 0;
  d.listen([&](const Changes&) { ++notified; });
  paint(d, 5, 7);
  paint(d, 5, 7);  // no change, no step
  {
    // Despite its label this is an ordinary step, not one from beginStroke(), so the paints inside
    // it tell the listener nothing.
    const Edit outer(d, "Stroke", Place{1, 2, 3, 4, 5});
    paint(d, 6, 1);  // joins the outer step
    paint(d, 6, 2);
    paint(d, 6, 0);  // back to where it was: nothing of this byte is kept
    d.setCharCount(9);
  }
  // The first paint and the outer step; the repeated paint left none.
  EXPECT_EQ(d.history().steps(), 2u);
  EXPECT_EQ(notified, 2);
  EXPECT_STREQ(d.history().undoLabel(), "Stroke");

  const auto undone = d.undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->place.scrollY, 3);
  EXPECT_TRUE(undone->changes.fields);
  // Cell 6 ended at its old value 0, so the character count is all this step holds.
  EXPECT_TRUE(undone->changes[Buffer::Map].empty());
  EXPECT_EQ(d.data().charCount, 1);
  const auto first = d.undo();
  EXPECT_EQ(d.data().mapData[5], 0);
  EXPECT_TRUE(first->changes[Buffer::Map].contains(5));
  EXPECT_FALSE(d.undo()) << "nothing left";
  d.redo();
  EXPECT_EQ(d.data().mapData[5], 7);
  // After the single redo the "Stroke" step could still be redone, until this paint replaces it.
  paint(d, 9, 3);
  EXPECT_FALSE(d.history().canRedo()) << "a new step drops what was undone";
}

TEST(Document, WholeDocumentStepsAndTheSavedMark) {
  Document d = makeDocument();
  // An unrecorded write adds no step, so the history id, which modified() compares, stays the
  // same.
  d.unrecorded().mapData[100] = 4;
  EXPECT_FALSE(d.modified());
  {
    const Edit step(d, "Clear Map Data", Place{});
    ProjectData& p = d.whole();
    p.mapData.fill(0);
    p.trigData[7] = 1;
    // Not a buffer, but still part of the step through the scalar snapshot; the undo below has to
    // turn it off again.
    d.setTrigMapOn(true);
  }
  EXPECT_TRUE(d.modified());
  d.markSaved();
  EXPECT_FALSE(d.modified());
  d.undo();
  EXPECT_EQ(d.data().mapData[100], 4);
  EXPECT_EQ(d.data().trigData[7], 0);
  EXPECT_FALSE(d.trigMapOn());
  // The saved mark belongs to the step, so undoing moves away from it and the redo returns to it.
  EXPECT_TRUE(d.modified());
  d.redo();
  EXPECT_FALSE(d.modified());
  d.clearHistory();
  EXPECT_FALSE(d.history().canUndo());
  EXPECT_FALSE(d.modified());
}

TEST(Document, TheBoundDropsTheOldestSteps) {
  Document d = makeDocument(4096);
  // The painted values run from 1 to 200, never the 0 already there, so each paint makes a step.
  // The runs alone come to 200 * 11 = 2200 bytes; the limit of 4096 is reached because the history
  // counts more per step than its runs.
  for (int i = 0; i < 200; ++i) paint(d, i, 1 + i % 200);
  EXPECT_LE(d.history().bytes(), 4096u);
  EXPECT_LT(d.history().steps(), 200u);
  EXPECT_GT(d.history().steps(), 10u);
  while (d.undo()) {
  }
  // The oldest cells keep their paint: their steps were dropped.
  EXPECT_EQ(d.data().mapData[0], 1);
  EXPECT_EQ(d.data().mapData[199], 0);
  EXPECT_TRUE(d.modified()) << "the start cannot be reached any more";
}

TEST(Document, AWriteWithNoStepOpenIsRefused) {
  Document d = makeDocument();
  // byte() throws before it returns a reference, so the assignment never takes place.
  EXPECT_THROW(d.byte(Buffer::Map, 3) = 1, std::logic_error);
  EXPECT_THROW(d.whole(), std::logic_error);
  EXPECT_THROW(d.setCharCount(2), std::logic_error);
  EXPECT_THROW(d.setTileCount(2), std::logic_error);
  EXPECT_THROW(d.setMapSize(2, 2), std::logic_error);
  EXPECT_THROW(d.setSharedColours(1, 2, 3), std::logic_error);
  EXPECT_THROW(d.setHiResOnly(true), std::logic_error);
  EXPECT_THROW(d.setTrigMapOn(true), std::logic_error);
  // The check comes before the depth is lowered, so a stray commit leaves the depth at 0 and the
  // paint that follows works normally.
  EXPECT_THROW(d.commit(), std::logic_error) << "a commit without its begin";
  paint(d, 3, 1);
  EXPECT_THROW(d.byte(Buffer::Map, 4) = 1, std::logic_error) << "the step is closed again";
  EXPECT_EQ(d.data().mapData[4], 0);
  EXPECT_EQ(d.history().steps(), 1u);
}

TEST(Document, ListenersHearEveryCommitAndEachSampleOfAStroke) {
  Document d = makeDocument();
  std::vector<Changes> heard;
  d.listen([&](const Changes& c) { heard.push_back(c); });
  // The stroke is depth 1, so each paint() below runs at depth 2 and its commit ends a sample.
  d.beginStroke("Paint Map", Place{});
  paint(d, 5, 7);
  paint(d, 5, 7);  // the same tile again: this sample changes nothing
  paint(d, 9, 2);
  ASSERT_EQ(heard.size(), 2u) << "one per sample that changed something";
  EXPECT_TRUE(heard[0][Buffer::Map].contains(5));
  EXPECT_FALSE(heard[0][Buffer::Map].contains(9));
  EXPECT_TRUE(heard[1][Buffer::Map].contains(9));
  EXPECT_FALSE(heard[1][Buffer::Map].contains(5)) << "only what this sample changed";
  EXPECT_FALSE(heard[1].fields);
  // The stroke's own commit compares with the state before the stroke, so it covers cells 5 and 9
  // together.
  EXPECT_TRUE(d.commit()[Buffer::Map].contains(9));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_TRUE(heard[2][Buffer::Map].contains(5) && heard[2][Buffer::Map].contains(9)) << "the whole step";
  EXPECT_EQ(d.history().steps(), 1u);

  // Outside a stroke, steps joined into a command tell nothing until the command commits.
  {
    const Edit command(d, "Copy Tile", Place{});
    // Also a nested step, but the earlier commit ended the stroke, so no sample is announced.
    paint(d, 1, 1);
    d.setTileCount(3);
    EXPECT_EQ(heard.size(), 3u);
  }
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_TRUE(heard[3].fields);
  d.undo();
  d.redo();
  // Undo and redo tell the listeners once each, bringing the four calls so far to six.
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_TRUE(heard[4][Buffer::Map].contains(1));
  d.clearHistory();
  ASSERT_EQ(heard.size(), 7u);
  EXPECT_TRUE(heard[6].fields) << "a fresh history: everything counts as changed";
  // The last trigger cell counts as changed too, though no step ever touched that buffer.
  EXPECT_TRUE(heard[6][Buffer::Trigs].contains(ProjectData::kMapCapacity - 1));
}

}  // namespace
}  // namespace editor
