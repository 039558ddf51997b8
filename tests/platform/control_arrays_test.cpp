#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace {

class ControlArrays : public ::testing::Test {
protected:
    FormFixture fx;
    mainForm& form = fx.form;
};

TEST_F(ControlArrays, AnElementStartsAsACopyOfElementZeroAsItThenStands) {
    form.Satellite[0].left = 500;
    form.Satellite[0].Caption("12");
    form.Satellite[0].FillColor(rgb(1, 2, 3));
    ASSERT_TRUE(form.Satellite.Load(3));

    const ::Satellite& copy = form.Satellite[3];
    EXPECT_TRUE(form.Satellite.loaded[3]);
    EXPECT_FLOAT_EQ(copy.left, 500);
    EXPECT_FLOAT_EQ(copy.top, form.Satellite[0].top);
    EXPECT_FLOAT_EQ(copy.width, form.Satellite[0].width);
    EXPECT_EQ(copy.Caption(), "12");
    EXPECT_EQ(copy.FillColor(), rgb(1, 2, 3));
    EXPECT_FALSE(copy.visible) << "a created element starts hidden";

    // Later changes of element 0 are not the copy's.
    form.Satellite[0].left = 900;
    EXPECT_FLOAT_EQ(form.Satellite[3].left, 500);
}

TEST_F(ControlArrays, AnElementIsStackedAtTheFrontOfItsContainer) {
    form.projSatellite[0].visible = true;
    ASSERT_TRUE(form.projSatellite.Load(1));
    form.projSatellite[1].visible = true;

    const ControlRef& front = form.pMapControls.frontToBack().front();
    EXPECT_EQ(front.control, &form.projSatellite[1]);
    EXPECT_EQ(front.name, "projSatellite");
    EXPECT_EQ(front.index, 1);
    EXPECT_EQ(front.kind, ControlKind::satellite);
    EXPECT_EQ(form.windowControls.find(&form.projSatellite[1]), nullptr) << "only in its own container";

    // Hit-tested where the window draws it: inside pMap, over the map picture.
    const ::Satellite& disc = form.projSatellite[1];
    const ControlRef* hit = form.controlAt(form.pMap.left + disc.left + 10, form.pMap.top + disc.top + 10);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->control, &disc);
}

TEST_F(ControlArrays, EachElementNotifiesOnlyItsOwnContainerLink) {
    std::vector<std::string> toElementZero;
    form.MDLat[0].setPropertyChangedSink([&](std::string_view name) { toElementZero.emplace_back(name); });
    ASSERT_TRUE(form.MDLat.Load(1));
    form.MDLat[1].value("7");
    EXPECT_TRUE(toElementZero.empty());
    form.MDLat[0].value("N");
    EXPECT_EQ(toElementZero, std::vector<std::string>{"Value"});
}

TEST_F(ControlArrays, OnlyMissingElementsWithinTheArrayAreCreated) {
    const std::size_t stacked = form.windowControls.frontToBack().size();
    EXPECT_FALSE(form.MDLong.Load(0)) << "element 0 is the description's";
    EXPECT_FALSE(form.MDLong.Load(11)) << "beyond the array";
    ASSERT_TRUE(form.MDLong.Load(10));
    form.MDLong[10].left = 42;
    EXPECT_FALSE(form.MDLong.Load(10)) << "exists already";
    EXPECT_FLOAT_EQ(form.MDLong[10].left, 42) << "and is left as it is";
    EXPECT_EQ(form.windowControls.frontToBack().size(), stacked + 1);
}

TEST(PictureControls, TakeTheSizeOfEachPictureTheyAreGiven) {
    PictureControl control;
    control.left = 30;
    control.width = 5055;
    control.height = 4080;
    control.setPicture(Picture{"buttons/PowerOn", 64, 44});
    EXPECT_FLOAT_EQ(control.width, 960);
    EXPECT_FLOAT_EQ(control.height, 660);
    control.setPicture(Picture{"/maps/world.png", 1440, 900, PictureSource::file});
    EXPECT_FLOAT_EQ(control.width, 21600);
    EXPECT_FLOAT_EQ(control.height, 13500);
    EXPECT_FLOAT_EQ(control.left, 30) << "the place stays";

    // An empty picture leaves the size as it is.
    control.setPicture(Picture{});
    EXPECT_TRUE(control.picture().empty());
    EXPECT_FLOAT_EQ(control.width, 21600);
    EXPECT_FLOAT_EQ(control.height, 13500);
}

}  // namespace
