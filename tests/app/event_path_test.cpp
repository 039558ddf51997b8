#include <gtest/gtest.h>

#include <stdexcept>

#include "orbalin_window.h"
#include "support/temp_folder.h"

namespace {

class EventPath : public ::testing::Test {
protected:
    TempFolder folder;
    OrbalinWindow window{QString::fromStdString(folder.path().string())};
};

TEST_F(EventPath, AnExceptionInAHandlerBecomesOneLineAndTheProgramGoesOn) {
    window.dispatch([](mainForm& f) { f.tbIncoming.text = "before\r\n"; });
    window.dispatch([](mainForm& f) {
        f.imgAUTO.visible = true;
        throw std::out_of_range("array::at: __n (which is 12) >= _Nm (which is 12)");
    });
    EXPECT_EQ(window.form().tbIncoming.text,
              "before\r\n> internal error: array::at: __n (which is 12) >= _Nm (which is 12)\r\n");
    EXPECT_TRUE(window.form().imgAUTO.visible) << "what the handler did before it failed stands";

    window.dispatch([](mainForm& f) { f.imgAUTO.visible = false; });
    EXPECT_FALSE(window.form().imgAUTO.visible);
}

}  // namespace
