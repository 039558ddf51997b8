#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/key_pictures.h"
#include "support/started_form.h"

namespace {

using Handler = void (mainForm::*)(int16_t, int16_t, float, float);

// A click: press and release, as the left button at the key's corner.
struct Click {
    Handler down;
    Handler up;
};
const Click kMap{&mainForm::ibMap1_MouseDown, &mainForm::ibMap1_MouseUp};
const Click kData{&mainForm::ibData_MouseDown, &mainForm::ibData_MouseUp};
const Click kSatP{&mainForm::ibSatP_MouseDown, &mainForm::ibSatP_MouseUp};

// Page, toggle, the two page controls and the three keys' pictures, in one line.
std::string describePages(const mainForm& f) {
    return "page " + std::to_string(f.vars.curPage) + (f.vars.showSatProj ? " proj on" : " proj off") +
           (f.tbIncoming.visible ? " text shown" : " text hidden") + (f.imgMap.visible ? " map shown " : " map hidden ") +
           pictureKeyOf(f, f.ibMap1) + " " + pictureKeyOf(f, f.ibData) + " " + pictureKeyOf(f, f.ibSatP);
}

class PictureButtons : public ::testing::Test {
protected:

    void click(const Click& c) {
        (form.*c.down)(1, 0, 0, 0);
        (form.*c.up)(1, 0, 0, 0);
    }

    StartedForm fx;
    mainForm& form = fx.form;
};

TEST_F(PictureButtons, PagesAndTheToggleFollowTheReleases) {
    const std::string mapPage = " text hidden map shown ";
    const std::string dataPage = " text shown map hidden ";
    const struct {
        const char* legend;
        std::vector<Click> clicks;
        std::string expected;
    } cases[] = {
        {"start", {}, "page 0 proj off" + mapPage + "MapOn DataOff SatPOff"},
        {"data page", {kData}, "page 1 proj off" + dataPage + "MapOff DataOn SatPOff"},
        {"data page entered again", {kData, kData}, "page 1 proj off" + dataPage + "MapOff DataOn SatPOff"},
        {"data page and back", {kData, kMap}, "page 0 proj off" + mapPage + "MapOn DataOff SatPOff"},
        {"map page entered again", {kMap}, "page 0 proj off" + mapPage + "MapOn DataOff SatPOff"},
        {"toggle on", {kSatP}, "page 0 proj on" + mapPage + "MapOn DataOff SatPOn"},
        {"toggle on and off", {kSatP, kSatP}, "page 0 proj off" + mapPage + "MapOn DataOff SatPOff"},
        {"toggle on, data page", {kSatP, kData}, "page 1 proj on" + dataPage + "MapOff DataOn SatPOff"},
        {"toggle key on the data page changes nothing", {kSatP, kData, kSatP},
         "page 1 proj on" + dataPage + "MapOff DataOn SatPOff"},
        {"back on the map page the key shows the toggle", {kSatP, kData, kSatP, kMap},
         "page 0 proj on" + mapPage + "MapOn DataOff SatPOn"},
        {"toggle off, data page and back", {kData, kSatP, kMap}, "page 0 proj off" + mapPage + "MapOn DataOff SatPOff"},
    };
    for (const auto& c : cases) {
        StartedForm other;
        for (const Click& k : c.clicks) {
            (other.form.*k.down)(1, 0, 0, 0);
            (other.form.*k.up)(1, 0, 0, 0);
        }
        EXPECT_EQ(describePages(other.form), c.expected) << c.legend;
    }
}

TEST_F(PictureButtons, APressShowsThePressedPictureAndNothingElse) {
    const struct {
        const char* name;
        Handler down;
        const PictureButton& key;
        const char* picture;
    } cases[] = {
        {"ibMap1", &mainForm::ibMap1_MouseDown, form.ibMap1, "MapDwn"},
        {"ibData", &mainForm::ibData_MouseDown, form.ibData, "DataDwn"},
        {"ibSatP", &mainForm::ibSatP_MouseDown, form.ibSatP, "SatPDwn"},
        {"ibOnOff", &mainForm::ibOnOff_MouseDown, form.ibOnOff, "PowerDwn"},
        {"ibLeft", &mainForm::ibLeft_MouseDown, form.ibLeft, "LeftDwn"},
        {"ibUp", &mainForm::ibUp_MouseDown, form.ibUp, "UpDwn"},
        {"ibDwn", &mainForm::ibDwn_MouseDown, form.ibDwn, "DwnDwn"},
        {"ibRight", &mainForm::ibRight_MouseDown, form.ibRight, "RightDwn"},
    };
    // The pages, the port and every key's picture but the pressed key's.
    const auto allBut = [&](const PictureButton& pressed) {
        std::string s = "page " + std::to_string(form.vars.curPage) + (form.vars.showSatProj ? " proj on" : " proj off") +
                        (form.tbIncoming.visible ? " text shown" : " text hidden") +
                        (form.imgMap.visible ? " map shown" : " map hidden") + " port calls " +
                        std::to_string(fx.comm.calls.size()) + (fx.comm.PortOpen() ? " open" : " closed");
        for (const auto& other : cases) {
            s.append(" ").append(&other.key == &pressed ? std::string("-") : pictureKeyOf(form, other.key));
        }
        return s;
    };
    // A local reference for the calls: GCC 12's address sanitizer loses the
    // fixture on a member-pointer call through its reference member.
    mainForm& f = form;
    for (const auto& c : cases) {
        const std::string before = allBut(c.key);
        (f.*c.down)(1, 0, 0, 0);
        EXPECT_EQ(pictureKeyOf(form, c.key), c.picture) << c.name;
        EXPECT_FLOAT_EQ(c.key.width, static_cast<float>(c.key.picture().widthPx * 15)) << c.name;
        EXPECT_EQ(allBut(c.key), before) << c.name << ": nothing else changed";
        EXPECT_EQ(fx.window.unloads, 0) << c.name;
        EXPECT_EQ(fx.window.eventPasses, 0) << c.name;
    }
}

TEST_F(PictureButtons, AnyMouseButtonAndPointerWorkAKey) {
    const struct {
        const char* legend;
        int16_t button, shift;
        float x, y;
    } cases[] = {
        {"right button", 2, 0, 10, 10},
        {"middle button", 4, 0, 0, 0},
        {"with Shift and Ctrl, released far outside the key", 1, 3, -4000, 9000},
    };
    for (const auto& c : cases) {
        StartedForm other;
        other.form.ibData_MouseDown(c.button, c.shift, c.x, c.y);
        EXPECT_EQ(pictureKeyOf(other.form, other.form.ibData), "DataDwn") << c.legend;
        other.form.ibData_MouseUp(c.button, c.shift, c.x, c.y);
        EXPECT_EQ(other.form.vars.curPage, 1) << c.legend;
        EXPECT_TRUE(other.form.tbIncoming.visible) << c.legend;
    }
}

TEST_F(PictureButtons, TheToggleDrawsNothingWhenSwitchedOnAndHidesEveryMapDiscWhenOff) {
    for (std::size_t i = 0; i < 12; i += 3) {
        form.projSatellite[i].visible = true;
    }
    click(kSatP);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(form.projSatellite[i].visible, i % 3 == 0) << "switching on leaves disc " << i;
    }
    click(kData);
    click(kMap);
    EXPECT_TRUE(form.vars.showSatProj) << "going to the data page and back keeps the toggle";
    EXPECT_TRUE(form.projSatellite[0].visible) << "the data page leaves the discs as they are";
    click(kSatP);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_FALSE(form.projSatellite[i].visible) << "switching off hides disc " << i;
    }
}

TEST_F(PictureButtons, AnArrowKeyNeverReturnsToItsOffPicture) {
    const struct {
        const char* name;
        Handler down, up;
        const PictureButton& key;
        const char *pressed, *lit;
    } cases[] = {
        {"ibLeft", &mainForm::ibLeft_MouseDown, &mainForm::ibLeft_MouseUp, form.ibLeft, "LeftDwn", "LeftOn"},
        {"ibUp", &mainForm::ibUp_MouseDown, &mainForm::ibUp_MouseUp, form.ibUp, "UpDwn", "UpOn"},
        {"ibDwn", &mainForm::ibDwn_MouseDown, &mainForm::ibDwn_MouseUp, form.ibDwn, "DwnDwn", "DwnOn"},
        {"ibRight", &mainForm::ibRight_MouseDown, &mainForm::ibRight_MouseUp, form.ibRight, "RightDwn", "RightOn"},
    };
    const float mapLeft = form.imgMap.left;
    mainForm& f = form;  // as above
    for (const auto& c : cases) {
        for (int round = 0; round < 3; ++round) {
            (f.*c.down)(1, 0, 0, 0);
            EXPECT_EQ(pictureKeyOf(form, c.key), c.pressed) << c.name << " round " << round;
            (f.*c.up)(1, 0, 0, 0);
            EXPECT_EQ(pictureKeyOf(form, c.key), c.lit) << c.name << " round " << round;
        }
        EXPECT_FALSE(c.key.visible) << c.name << " stays hidden";
    }
    EXPECT_FLOAT_EQ(form.imgMap.left, mapLeft) << "the arrows never scroll the map";
    EXPECT_EQ(form.vars.curPage, 0);
}

TEST_F(PictureButtons, ThePowerKeyClosesThePortLetsQueuedEventsRunThenUnloads) {
    ASSERT_TRUE(fx.comm.PortOpen());
    int unloadsDuringPass = -1;
    bool openDuringPass = true;
    std::string pictureDuringPass;
    fx.window.onProcessEvents = [&] {
        unloadsDuringPass = fx.window.unloads;
        openDuringPass = fx.comm.PortOpen();
        pictureDuringPass = pictureKeyOf(form, form.ibOnOff);
    };
    form.ibOnOff_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(fx.window.eventPasses, 0);
    EXPECT_EQ(fx.window.unloads, 0) << "holding the key only shows it pressed";
    EXPECT_TRUE(fx.comm.PortOpen());

    form.ibOnOff_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(fx.window.eventPasses, 1);
    EXPECT_EQ(unloadsDuringPass, 0) << "queued events run before the window goes";
    EXPECT_FALSE(openDuringPass) << "the port is closed before the queued events run";
    EXPECT_EQ(fx.comm.calls.back(), "PortOpen=false");
    EXPECT_EQ(pictureDuringPass, "PowerOn");
    EXPECT_EQ(fx.window.unloads, 1);
}

}  // namespace
