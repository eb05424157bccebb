/*
 * Several handlers given one shared recorder see one dirty flag, whichever of them sets or clears
 * it.
 */
#include "framework/data/DataDirtyHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace Halvern {
namespace {

TEST(DataDirtyHandlerTest, TheFlagLivesInTheSharedRecorder) {
    DataDirtyHandler root;
    DataDirtyHandler child;
    // Both calls come before a recorder is attached and must leave nothing behind.
    root.SetDataDirty();
    root.ResetDataDirty();
    EXPECT_FALSE(root.GetIsDataDirty()) << "without a recorder a record never counts as dirty";

    auto recorder = std::make_shared<DataDirtyRecorder>();
    root.SetDirtyRecorder(recorder);
    child.SetDirtyRecorder(recorder);
    child.SetDataDirty();
    EXPECT_TRUE(root.GetIsDataDirty()) << "a change below marks the whole file";
    root.ResetDataDirty();
    EXPECT_FALSE(child.GetIsDataDirty());
    const DataDirtyHandler copy = child;
    // The const copy can be marked because the flag is in the recorder.
    copy.SetDataDirty();
    EXPECT_TRUE(root.GetIsDataDirty()) << "a copy keeps the link of its original";
}

}  // namespace
}  // namespace Halvern
