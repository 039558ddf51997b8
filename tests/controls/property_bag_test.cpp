#include <gtest/gtest.h>

#include <string>

#include "controls/property_bag.h"

namespace {

TEST(PropertyBag, AMissingNameReadsItsDefault) {
    const PropertyBag bag;
    EXPECT_EQ(bag.readInt32("FillColor", 42), 42);
    EXPECT_EQ(bag.readText("Caption", "00"), "00");
    EXPECT_FALSE(bag.find("Caption"));
}

TEST(PropertyBag, ReadsBackWhatWasWritten) {
    PropertyBag bag;
    bag.writeInt32("TextColor", static_cast<int32_t>(0x8000000Eu), 0);
    bag.writeText("Caption", "", "00");
    EXPECT_EQ(bag.readInt32("TextColor", 0), static_cast<int32_t>(0x8000000Eu));
    EXPECT_EQ(bag.readText("Caption", "00"), "") << "an empty text differs from the default and is kept";
    EXPECT_EQ(bag.find("TextColor"), PropertyBag::Value(static_cast<int32_t>(0x8000000Eu)));
}

TEST(PropertyBag, LeavesOutAValueEqualToItsDefault) {
    PropertyBag bag;
    bag.writeInt32("FillColor", 0, 0);
    bag.writeText("Caption", "00", "00");
    EXPECT_FALSE(bag.find("FillColor"));
    EXPECT_FALSE(bag.find("Caption"));

    bag.writeText("Caption", "07", "00");
    bag.writeText("Caption", "00", "00");
    EXPECT_FALSE(bag.find("Caption")) << "writing the default drops what was stored before";
    EXPECT_EQ(bag.readText("Caption", "00"), "00");
}

TEST(PropertyBag, MatchesNamesRegardlessOfCase) {
    const struct {
        const char* legend;
        const char* written;
        const char* read;
    } cases[] = {
        {"window description's lower-case name", "value", "Value"},
        {"same spelling", "Value", "Value"},
        {"upper case", "VALUE", "value"},
    };
    for (const auto& c : cases) {
        PropertyBag bag;
        bag.writeText(c.written, " ", "");
        EXPECT_EQ(bag.readText(c.read, ""), " ") << c.legend;
    }

    PropertyBag bag;
    bag.writeText("value", "1", "");
    bag.writeText("Value", "2", "");
    EXPECT_EQ(bag.readText("VALUE", ""), "2") << "a later write under another case replaces the value";
    bag.writeText("VALUE", "", "");
    EXPECT_FALSE(bag.find("value"));
}

TEST(PropertyBag, ConvertsBetweenNumberAndText) {
    PropertyBag bag;
    bag.writeText("BorderColor", "255", "");
    bag.writeInt32("Value", -7, 0);
    EXPECT_EQ(bag.readInt32("BorderColor", 0), 255);
    EXPECT_EQ(bag.readText("Value", ""), "-7");
}

}  // namespace
