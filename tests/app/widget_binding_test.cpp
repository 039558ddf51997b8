#include <gtest/gtest.h>

#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

#include "qt_colour.h"
#include "widget_binding.h"

namespace {

// The binding passes on only changes, so each state must reach the widget
// whatever came before it: the same again, back to an earlier one, one
// property at a time.
TEST(WidgetBinding, EveryStateReachesTheWidget) {
    const struct {
        const char* legend;
        QRect geometry;
        bool visible;
        bool enabled;
        Colour back;
        Colour fore;
    } states[] = {
        {"first", {10, 20, 30, 40}, true, true, rgb(0, 0, 0), rgb(0, 255, 0)},
        {"the same again", {10, 20, 30, 40}, true, true, rgb(0, 0, 0), rgb(0, 255, 0)},
        {"hidden", {10, 20, 30, 40}, false, true, rgb(0, 0, 0), rgb(0, 255, 0)},
        {"shown again", {10, 20, 30, 40}, true, true, rgb(0, 0, 0), rgb(0, 255, 0)},
        {"moved", {11, 20, 30, 40}, true, true, rgb(0, 0, 0), rgb(0, 255, 0)},
        {"resized", {11, 20, 31, 40}, true, true, rgb(0, 0, 0), rgb(0, 255, 0)},
        {"disabled", {11, 20, 31, 40}, true, false, rgb(0, 0, 0), rgb(0, 255, 0)},
        {"text colour", {11, 20, 31, 40}, true, false, rgb(0, 0, 0), rgb(255, 0, 0)},
        {"background", {11, 20, 31, 40}, true, false, rgb(1, 2, 3), rgb(255, 0, 0)},
        {"back to the first", {10, 20, 30, 40}, true, true, rgb(0, 0, 0), rgb(0, 255, 0)},
    };
    QWidget window;
    auto* edit = new QPlainTextEdit(&window);
    WidgetBinding binding(*edit);
    for (const auto& s : states) {
        binding.place(s.geometry, s.visible);
        binding.enable(s.enabled);
        binding.colour(s.back, s.fore);
        EXPECT_EQ(edit->geometry(), s.geometry) << s.legend;
        EXPECT_EQ(edit->isVisibleTo(&window), s.visible) << s.legend;
        EXPECT_EQ(edit->isEnabled(), s.enabled) << s.legend;
        EXPECT_EQ(edit->palette().color(QPalette::Base), toQColor(s.back)) << s.legend;
        EXPECT_EQ(edit->palette().color(QPalette::Text), toQColor(s.fore)) << s.legend;
    }
}

}  // namespace
