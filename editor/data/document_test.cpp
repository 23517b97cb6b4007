#include "editor/data/document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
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

// However a step touches its bytes (a whole buffer, spans inside a span touched before, spans
// that overlap, a clear of a whole buffer run twice), undo gives back every byte of every buffer
// and redo every byte the step left, and the step keeps only the bytes that changed.
TEST(Document, UndoAndRedoAreExactHoweverAStepTouchesItsBytes) {
  // Bytes about a thousand apart, at every place within a 64-byte stretch in turn.
  auto scatter = [](std::span<std::uint8_t> bytes, int seed) {
    for (std::size_t i = 0, k = 0; i < bytes.size(); i += 960 + k++ % 64) bytes[i] = static_cast<std::uint8_t>(seed + i);
  };
  struct Case {
    const char* what;
    std::function<void(Document&)> touch;
    std::size_t mostKept;  // bytes the step may keep: per run its place, old and new bytes
  } cases[] = {
      {"the whole document", [&](Document& d) { scatter(d.whole().screenColours, 3); }, 4300 * 11},
      {"the whole document, a byte in each of pages far apart, the last of its page first",
       [](Document& d) {
         auto& colours = d.whole().screenColours;
         for (std::size_t i = 4095; i < colours.size(); i += 3 * 4096 + 1) colours[i] ^= 0x55;
       },
       350 * 11},
      {"one buffer with the whole document", [&](Document& d) { scatter(d.wholeOf(Buffer::Map).mapData, 4); }, 70 * 11},
      {"a span inside a whole buffer touched before",
       [&](Document& d) {
         scatter(d.bytes(Buffer::ScreenColours, 0, ProjectData::kScreenCapacity), 5);
         d.bytes(Buffer::ScreenColours, 4000, 10)[2] = 99;
       },
       4300 * 11},
      {"a whole buffer cleared twice",
       [&](Document& d) {
         for (int pass = 0; pass < 2; ++pass) std::ranges::fill(d.bytes(Buffer::Map, 0, ProjectData::kMapCapacity), 0);
       },
       70 * 11},
      {"a span, then a wider one from the same byte",
       [&](Document& d) {
         std::ranges::fill(d.bytes(Buffer::Map, 0, 10), 1);
         std::ranges::fill(d.bytes(Buffer::Map, 0, 40), 3);
       },
       9 + 2 * 40},
      {"overlapping spans",
       [&](Document& d) {
         std::ranges::fill(d.bytes(Buffer::Map, 10, 20), 1);
         std::ranges::fill(d.bytes(Buffer::Map, 5, 10), 2);
         std::ranges::fill(d.bytes(Buffer::Map, 25, 40), 0);
       },
       3 * 9 + 2 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document d = makeDocument();
    scatter(d.unrecorded().screenColours, 1);
    scatter(d.unrecorded().mapData, 2);
    const ProjectData before = d.data();
    {
      const Edit step(d, "Test", Place{});
      c.touch(d);
    }
    const ProjectData after = d.data();
    ASSERT_TRUE(d.history().canUndo());
    EXPECT_LE(d.history().bytes(), c.mostKept + 256);
    d.undo();
    EXPECT_TRUE(d.data().screenColours == before.screenColours && d.data().mapData == before.mapData);
    d.redo();
    EXPECT_TRUE(d.data().screenColours == after.screenColours && d.data().mapData == after.mapData);
  }
}

// A new document's screen colours are known zero, and a step keeps none of them: what the step
// writes anywhere in them is still undone and redone exactly, and a step that writes none of
// them leaves them unwritten.
TEST(Document, StepsOverScreenColoursStillAsMadeAreExact) {
  constexpr std::size_t kLast = ProjectData::kScreenCapacity - 1;
  Document d = makeDocument();
  {
    const Edit step(d, "Whole", Place{});
    d.whole().screenColours[kLast] = 7;
    d.bytes(Buffer::ScreenColours, 2000000, 3)[1] = 5;
  }
  d.undo();
  EXPECT_EQ(d.data().screenColours[kLast] + d.data().screenColours[2000001], 0);
  d.redo();
  EXPECT_EQ(d.data().screenColours[kLast], 7);
  EXPECT_EQ(d.data().screenColours[2000001], 5);

  Document untouched = makeDocument();
  {
    const Edit step(untouched, "Map only", Place{});
    untouched.whole().mapData[3] = 1;
  }
  EXPECT_TRUE(untouched.data().screenColours.fresh());
  EXPECT_EQ(untouched.nonZeroExtent(Buffer::ScreenColours), 0u);
  EXPECT_LT(untouched.history().bytes(), 1000u);
  EXPECT_TRUE(untouched.undo()->changes[Buffer::ScreenColours].empty());
  EXPECT_EQ(untouched.data().mapData[3], 0);
}

// A fresh start keeps nothing of what it clears: its history begins after it.
TEST(Document, AFreshStepKeepsNothing) {
  Document d = makeDocument();
  d.unrecorded().mapData[3] = 4;
  d.beginFresh("New Project");
  std::ranges::fill(d.bytes(Buffer::Map, 0, ProjectData::kMapCapacity), 0);
  d.setCharCount(1);
  d.commit();
  d.clearHistory();
  EXPECT_EQ(d.data().mapData[3], 0);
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
  paint(d, 5, 4);  // the stroke's first cell again: a change of its own all the same
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_TRUE(heard[2][Buffer::Map].contains(5));
  EXPECT_TRUE(d.commit()[Buffer::Map].contains(9));
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_TRUE(heard[3][Buffer::Map].contains(5) && heard[3][Buffer::Map].contains(9)) << "the whole step";
  EXPECT_EQ(d.history().steps(), 1u);

  // Outside a stroke, steps joined into a command tell nothing until the command commits.
  {
    const Edit command(d, "Copy Tile", Place{});
    paint(d, 1, 1);
    d.setTileCount(3);
    EXPECT_EQ(heard.size(), 4u);
  }
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_TRUE(heard[4].fields);
  d.undo();
  d.redo();
  ASSERT_EQ(heard.size(), 7u);
  EXPECT_TRUE(heard[5][Buffer::Map].contains(1));
  d.clearHistory();
  ASSERT_EQ(heard.size(), 8u);
  EXPECT_TRUE(heard[7].fields) << "a fresh history: everything counts as changed";
  EXPECT_TRUE(heard[7][Buffer::Trigs].contains(ProjectData::kMapCapacity - 1));
}

}  // namespace
}  // namespace editor
