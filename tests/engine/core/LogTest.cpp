/*
 * Checks the log's bounded store of recent lines and the reading position behind TakeUnread. The
 * lines are numbered, so the text of a line tells which one it is. The log is shared by the whole
 * program, so the fixture empties it around each test and turns the echo off meanwhile.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace yuki {
namespace {

constexpr std::size_t kKept = Log::kKeptLines;

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        Log::Clear();
        Log::SetEcho(true);
    }
    // Resets the log and the counter together, so each table row can count its lines from 0.
    void Restart() {
        Log::Clear();
        _next = 0;
    }
    // Writes lines numbered from `_next` on: "line 0", "line 1", ...
    void Write(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) Log::Info("line " + std::to_string(_next++));
    }

  private:
    std::size_t _next = 0;
};

TEST_F(LogTest, KeepsOnlyTheMostRecentLinesInOrder) {
    // The lines run from 0 to 2 * kKept + 4; dropping the oldest kKept + 5 leaves line kKept + 5
    // in front.
    Write(2 * kKept + 5);
    const auto& lines = Log::Lines();
    ASSERT_EQ(lines.size(), kKept);
    EXPECT_EQ(lines.front().text, "line " + std::to_string(kKept + 5));
    EXPECT_EQ(lines.back().text, "line " + std::to_string(2 * kKept + 4));
    EXPECT_FALSE(Log::Contains("line 0")) << "a line that fell out is not found any more";
    EXPECT_TRUE(Log::Contains("line " + std::to_string(2 * kKept)));
}

TEST_F(LogTest, TakeUnreadAnswersTheLinesSinceTheLastCallAcrossTheWrap) {
    struct Case {
        const char* name;
        std::size_t readBefore;  // lines written and taken first
        std::size_t written;     // then written before the call
        std::size_t lines;       // what the call answers
        std::size_t dropped;
        std::size_t first;  // the number of its first line
    };
    const Case cases[] = {
        {"nothing wrapped", 10, 20, 20, 0, 10},
        {"the ring wrapped, the reader kept up", kKept - 3, kKept, kKept, 0, kKept - 3},
        {"more than the ring since the last call", 10, kKept + 3, kKept, 3, 13},
        {"many rings since the last call", kKept + 1, 3 * kKept, kKept, 2 * kKept, 3 * kKept + 1},
        {"nothing new", 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Write(c.readBefore);
        Log::TakeUnread();
        Write(c.written);
        Log::Unread unread = Log::TakeUnread();
        ASSERT_EQ(unread.lines.size(), c.lines);
        EXPECT_EQ(unread.dropped, c.dropped);
        // An empty answer has no front or back to look at.
        if (c.lines > 0) {
            EXPECT_EQ(unread.lines.front(), "line " + std::to_string(c.first));
            EXPECT_EQ(unread.lines.back(), Log::Lines().back().text);
        }
        Log::Unread again = Log::TakeUnread();
        EXPECT_TRUE(again.lines.empty());
        EXPECT_EQ(again.dropped, 0u) << "what was dropped is told once";
    }
}

}  // namespace
}  // namespace yuki
