#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main_window/form_controls.h"

namespace {

// What a box tells the window after changes made to the text it shows.
TEST(TextBox, TellsTheWindowOneCutAndOneAppendOrANewText) {
    const struct {
        const char* legend;
        std::function<void(TextBox&)> change;
        std::string text;
        TextEdit edit;
    } cases[] = {
        {"no change", [](TextBox&) {}, "abcdef", {}},
        {"an empty append and an empty cut", [](TextBox& b) { b.append(""); b.cutFront(0); }, "abcdef", {}},
        {"appends in a row", [](TextBox& b) { b.append("g"); b.append("hi"); }, "abcdefghi", {.appended = 3}},
        {"a cut", [](TextBox& b) { b.cutFront(2); }, "cdef", {.cut = 2}},
        {"the echo twice: cut, append, cut, append",
         [](TextBox& b) { b.cutFront(1); b.append("gh"); b.cutFront(2); b.append("ij"); },
         "defghij",
         {.cut = 3, .appended = 4}},
        {"a cut of all that shows, then an append",
         [](TextBox& b) { b.cutFront(6); b.append("gh"); },
         "gh",
         {.cut = 6, .appended = 2}},
        {"a cut beyond the end is a cut of all", [](TextBox& b) { b.cutFront(10); }, "", {.cut = 6}},
        {"a cut into what was appended", [](TextBox& b) { b.append("gh"); b.cutFront(7); }, "h", {.newText = true}},
        {"a new text", [](TextBox& b) { b.setText("xy"); }, "xy", {.newText = true}},
        {"changes after a new text",
         [](TextBox& b) { b.setText("xy"); b.append("z"); b.cutFront(1); },
         "yz",
         {.newText = true}},
        {"the user's edit, which the window shows", [](TextBox& b) { b.textEdited("abXcdef"); }, "abXcdef", {}},
        {"the user's edit drops what was pending",
         [](TextBox& b) { b.append("gh"); b.textEdited("ab"); b.append("c"); },
         "abc",
         {.appended = 1}},
    };
    for (const auto& c : cases) {
        TextBox box;
        box.setText("abcdef");
        box.takeEdit();  // as the window shows it
        c.change(box);
        EXPECT_EQ(box.text(), c.text) << c.legend;
        EXPECT_EQ(box.takeEdit(), c.edit) << c.legend;
        EXPECT_EQ(box.takeEdit(), TextEdit{}) << c.legend << ": told once";
    }
}

}  // namespace
