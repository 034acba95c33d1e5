// The program draws its cursors once the application exists; so do these tests.
#include "mainwindow/tavcursor.h"

#include <gtest/gtest.h>

namespace {
class CursorEnvironment : public testing::Environment {
public:
    void SetUp() override { TavCursor::Init(); }
};
const testing::Environment *const kCursors = testing::AddGlobalTestEnvironment(new CursorEnvironment);
} // namespace
