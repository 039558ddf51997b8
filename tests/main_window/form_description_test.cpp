#include <gtest/gtest.h>

#include <string>

#include "main_window/main_form.h"
#include "support/form_fixture.h"

namespace {

struct Box {
    float left, top, width, height;
};

void expectBox(const ControlBase& c, Box b, const std::string& name) {
    EXPECT_FLOAT_EQ(c.left, b.left) << name;
    EXPECT_FLOAT_EQ(c.top, b.top) << name;
    EXPECT_FLOAT_EQ(c.width, b.width) << name;
    EXPECT_FLOAT_EQ(c.height, b.height) << name;
}

class FormDescription : public ::testing::Test {
protected:
    FormFixture fixture;
    mainForm& form = fixture.form;
};

TEST_F(FormDescription, AnchorsAndPanelsAtTheirDesignPlaces) {
    const struct {
        const char* name;
        const PictureControl& control;
        Box box;
        const char* pictureId;
    } cases[] = {
        {"Image1", form.Image1, {120, 120, 6000, 3495}, "panel_sky"},
        {"Image2", form.Image2, {120, 3620, 6000, 1560}, "panel_readout"},
        {"Image3", form.Image3, {6120, 120, 5475, 5055}, "panel_map_frame"},
        {"Image4", form.Image4, {120, 5180, 11475, 1065}, "panel_bottom_strip"},
        {"imgAUTO", form.imgAUTO, {920, 4260, 300, 120}, "status/auto"},
        {"imgNOFIX", form.imgNOFIX, {1240, 4260, 330, 120}, "status/no_fix"},
        {"img2D", form.img2D, {1620, 4260, 150, 120}, "status/fix_2d"},
        {"img3D", form.img3D, {1800, 4260, 150, 120}, "status/fix_3d"},
        {"imgDGPSFix", form.imgDGPSFix, {1980, 4260, 450, 120}, "status/dgps_fix"},
        {"imgGPSFIX", form.imgGPSFIX, {2470, 4260, 390, 120}, "status/gps_fix"},
        {"ibSatP", form.ibSatP, {7800, 4800, 525, 315}, "design/ibSatP"},
        {"ibMap1", form.ibMap1, {6600, 4800, 525, 330}, "design/ibMap1"},
    };
    for (const auto& c : cases) {
        expectBox(c.control, c.box, c.name);
        EXPECT_EQ(c.control.picture().id, c.pictureId) << c.name;
        // A picture control shows its picture at its natural size.
        EXPECT_FLOAT_EQ(c.control.picture().widthPx * 15.0f, c.box.width) << c.name;
        EXPECT_FLOAT_EQ(c.control.picture().heightPx * 15.0f, c.box.height) << c.name;
        EXPECT_TRUE(c.control.visible) << c.name;
    }
    EXPECT_TRUE(form.ibOnOff.picture().empty());
    EXPECT_EQ(form.formPicture, (Picture{"skin_mask", 784, 422}));
}

TEST_F(FormDescription, SignalListArraysHoldAllTwelve) {
    for (std::size_t i = 0; i < 12; ++i) {
        const float row = 240.0f * static_cast<float>(i);
        ASSERT_TRUE(form.barSignalStrength.loaded[i] && form.lblSigStrength.loaded[i] && form.lblSatNum.loaded[i]);
        expectBox(form.barSignalStrength[i], {4200, 490 + row, 1425, 140}, "bar");
        expectBox(form.lblSigStrength[i], {4800, 480 + row, 255, 255}, "sig");
        EXPECT_EQ(form.lblSigStrength[i].caption, "99");
        EXPECT_TRUE(form.lblSigStrength[i].font.bold);
        EXPECT_EQ(form.lblSigStrength[i].foreColor, i == 0 ? 0x00FFFFFFu : 0x8000000Eu);
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(form.lblSatNum[i].caption, std::string(2 - number.size(), '0') + number);
        EXPECT_EQ(form.lblSatNum[i].foreColor, 0x0000FF00u);
    }
    EXPECT_FLOAT_EQ(form.lblSatNum[3].top, 1190);
    EXPECT_FLOAT_EQ(form.lblSatNum[11].top, 3105);
    EXPECT_EQ(form.barSignalStrength[0].fillColor, 0x0000FF00u);
}

TEST_F(FormDescription, DisplayControlArraysHoldElementZeroOnly) {
    EXPECT_TRUE(form.Satellite.loaded[0]);
    EXPECT_TRUE(form.projSatellite.loaded[0]);
    EXPECT_TRUE(form.MDLat.loaded[0]);
    EXPECT_TRUE(form.MDLong.loaded[0]);
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_FALSE(form.Satellite.loaded[i] || form.projSatellite.loaded[i]) << i;
    }
    EXPECT_EQ(form.MDLat.size(), 10u);
    EXPECT_EQ(form.MDLong.size(), 11u);
    expectBox(form.Satellite[0], {1080, 960, 195, 195}, "Satellite(0)");
    expectBox(form.projSatellite[0], {0, 240, 255, 255}, "projSatellite(0)");
    expectBox(form.MDLat[0], {360, 4420, 255, 375}, "MDLat(0)");
    expectBox(form.MDLong[0], {3120, 4420, 255, 375}, "MDLong(0)");
    expectBox(form.GPSPointer1.box(), {0, 0, 255, 255}, "GPSPointer1");
    EXPECT_FALSE(form.Satellite[0].visible);
    EXPECT_FALSE(form.projSatellite[0].visible);
    EXPECT_TRUE(form.GPSPointer1.visible);
    // Element 0 of the discs starts with the defaults; the first latitude
    // cell holds its stored blank but shows no glyph yet.
    EXPECT_EQ(form.Satellite[0].Caption(), "00");
    EXPECT_EQ(form.MDLat[0].value(), " ");
    EXPECT_TRUE(form.MDLat[0].Image1().empty());
    EXPECT_EQ(form.MDLong[0].value(), "");
}

TEST_F(FormDescription, MapPageIsTheFirstPage) {
    EXPECT_FALSE(form.tbIncoming.visible);
    EXPECT_TRUE(form.imgMap.visible);
    EXPECT_TRUE(form.imgMap.picture().empty());
    expectBox(form.pMap, {6300, 600, 5120, 4080}, "pMap");
    expectBox(form.tbIncoming, {240, 0, 3495, 2535}, "tbIncoming");
    EXPECT_EQ(form.tbIncoming.backColor, 0x00C0C0C0u);
    EXPECT_EQ(form.tbIncoming.foreColor, 0x0000FF00u);
    EXPECT_EQ(form.Timer1.interval_ms, 0);
}

TEST_F(FormDescription, ControlsBelowTheOutlineExist) {
    expectBox(form.bStop, {10560, 6720, 975, 255}, "bStop");
    EXPECT_FALSE(form.bStop.enabled);
    EXPECT_EQ(form.bStart.caption, "Listen");
    EXPECT_TRUE(form.bStart.enabled);
    EXPECT_EQ(form.Frame3.caption, "Outgoing ");
    expectBox(form.tbSend, {120, 240, 9015, 285}, "tbSend");
    EXPECT_EQ(form.bSend.caption, "Send");
    EXPECT_EQ(form.bSend.tabIndex, 1);  // the focus starts here
    EXPECT_EQ(form.frame3Controls.frontToBack().size(), 2u);
}

TEST_F(FormDescription, ButtonPicturesInStoredOrder) {
    ASSERT_EQ(form.ilButtons.count(), 23u);
    EXPECT_EQ(form.ilButtons.image(1).key, "MapOff");
    EXPECT_EQ(form.ilButtons.image(12).key, "LeftDwn");
    EXPECT_EQ(form.ilButtons.image(23).key, "PowerDwn");
    EXPECT_EQ(form.ilButtons.byKey("SatPOn"), (Picture{"buttons/SatPOn", 35, 22}));
    EXPECT_EQ(form.ilButtons.byKey("DwnDwn"), (Picture{"buttons/DwnDwn", 22, 10}));
    EXPECT_EQ(form.ilButtons.byKey("PowerOn"), (Picture{"buttons/PowerOn", 64, 44}));
    EXPECT_FALSE(form.ilButtons.byKey("mapon").has_value());
}

TEST_F(FormDescription, StackingDecidesWhatAPointHits) {
    const struct {
        const char* legend;
        float x, y;
        const char* expected;
        int index;
    } cases[] = {
        {"key over the map frame", 6700, 4900, "ibMap1", -1},
        {"map frame beside the keys", 6200, 4900, "Image3", -1},
        {"power key over the strip", 700, 5400, "ibOnOff", -1},
        {"strip beside the power key", 5000, 5500, "Image4", -1},
        {"bar over its SNR label", 4850, 530, "barSignalStrength", 0},
        {"SNR label below its bar", 4850, 700, "lblSigStrength", 0},
        {"bar of row 5", 4300, 530 + 240 * 5, "barSignalStrength", 5},
        {"map picture inside the page area", 7000, 2000, "imgMap", -1},
        {"crosshair over the map picture", 6310, 610, "GPSPointer1", -1},
        {"page area below its picture", 6300 + 100, 600 + 4050, "pMap", -1},
        {"send box inside its frame", 300, 6700, "tbSend", -1},
        {"icon over the read-out panel", 1300, 4300, "imgNOFIX", -1},
        {"cell over the read-out panel", 400, 4500, "MDLat", 0},
        {"sky panel", 500, 500, "Image1", -1},
    };
    for (const auto& c : cases) {
        const ControlRef* hit = form.controlAt(c.x, c.y);
        ASSERT_NE(hit, nullptr) << c.legend;
        EXPECT_EQ(hit->name, c.expected) << c.legend;
        EXPECT_EQ(hit->index, c.index) << c.legend;
    }
    // The hidden sky-plot disc does not take the click.
    EXPECT_EQ(form.controlAt(1100, 1000)->name, "Image1");
    EXPECT_EQ(form.controlAt(-5, 10), nullptr);
}

TEST_F(FormDescription, ZOrderMoves) {
    ZOrder& z = form.windowControls;
    z.sendToBack(&form.Image1);
    EXPECT_EQ(z.frontToBack().back().control, &form.Image1);
    z.bringToFront(&form.Image2);
    EXPECT_EQ(z.frontToBack().front().control, &form.Image2);
    // The read-out panel now covers the icon that lay over it.
    EXPECT_EQ(form.controlAt(1300, 4300)->name, "Image2");
}

}  // namespace
