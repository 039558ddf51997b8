#include <gtest/gtest.h>

#include "orbalin_window.h"
#include "support/temp_folder.h"

namespace {

TEST(OrbalinWindow, OpensAtItsDesignSizeAndReadsItsFiles) {
    TempFolder folder;
    folder.write("Orbalin.cfg", "COMPORT=2\n");
    OrbalinWindow window(QString::fromStdString(folder.path().string()));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orbalin"));
    EXPECT_EQ(window.size(), QSize(784, 473));
    EXPECT_EQ(window.form().vars.comPort, 2);
}

}  // namespace
