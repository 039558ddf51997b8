#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/key_pictures.h"
#include "support/started_form.h"

namespace {

// What a key can change: the eight keys' pictures, the pages, the toggle
// and the power key's effects.
std::string describe(const FormFixture& fx) {
    const mainForm& f = fx.form;
    std::string text;
    for (const PictureButton* key : {&f.ibMap1, &f.ibData, &f.ibSatP, &f.ibOnOff, &f.ibLeft, &f.ibUp, &f.ibDwn, &f.ibRight}) {
        text += pictureKeyOf(f, *key) + " ";
    }
    return text + "page " + std::to_string(f.vars.curPage) + (f.vars.showSatProj ? " proj on" : " proj off") +
           (f.tbIncoming.visible ? " text shown" : " text hidden") + (f.imgMap.visible ? " map shown" : " map hidden") +
           " passes " + std::to_string(fx.window.eventPasses) + " unloads " + std::to_string(fx.window.unloads);
}

class KeysAndDrag : public ::testing::Test {
protected:
    StartedForm fx;
    mainForm& form = fx.form;
};

TEST_F(KeysAndDrag, TheShortcutsPressOnKeyDownAndActOnKeyUp) {
    const struct {
        const char* legend;
        int16_t keyCode;
        std::string afterDown;
        std::string afterUp;
    } cases[] = {
        {"Left arrow", 37,
         "MapOn DataOff SatPOff PowerOn LeftDwn UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOn DataOff SatPOff PowerOn LeftOn UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0"},
        {"Up arrow", 38,
         "MapOn DataOff SatPOff PowerOn LeftOff UpDwn DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOn DataOff SatPOff PowerOn LeftOff UpOn DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0"},
        {"Right arrow", 39,
         "MapOn DataOff SatPOff PowerOn LeftOff UpOff DwnOff RightDwn page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOn DataOff SatPOff PowerOn LeftOff UpOff DwnOff RightOn page 0 proj off text hidden map shown passes 0 unloads 0"},
        {"Down arrow", 40,
         "MapOn DataOff SatPOff PowerOn LeftOff UpOff DwnDwn RightOff page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOn DataOff SatPOff PowerOn LeftOff UpOff DwnOn RightOff page 0 proj off text hidden map shown passes 0 unloads 0"},
        {"D", 68,
         "MapOn DataDwn SatPOff PowerOn LeftOff UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOff DataOn SatPOff PowerOn LeftOff UpOff DwnOff RightOff page 1 proj off text shown map hidden passes 0 unloads 0"},
        {"M", 77,
         "MapDwn DataOff SatPOff PowerOn LeftOff UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOn DataOff SatPOff PowerOn LeftOff UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0"},
        {"P", 80,
         "MapOn DataOff SatPOff PowerDwn LeftOff UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOn DataOff SatPOff PowerOn LeftOff UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 1 unloads 1"},
        {"S", 83,
         "MapOn DataOff SatPDwn PowerOn LeftOff UpOff DwnOff RightOff page 0 proj off text hidden map shown passes 0 unloads 0",
         "MapOn DataOff SatPOn PowerOn LeftOff UpOff DwnOff RightOff page 0 proj on text hidden map shown passes 0 unloads 0"},
    };
    for (const auto& c : cases) {
        StartedForm other;
        other.form.Form_KeyDown(c.keyCode, 0);
        EXPECT_EQ(describe(other), c.afterDown) << c.legend << " down";
        other.form.Form_KeyUp(c.keyCode, 0);
        EXPECT_EQ(describe(other), c.afterUp) << c.legend << " up";
    }
}

TEST_F(KeysAndDrag, OtherKeyCodesChangeNothing) {
    const std::string start = describe(fx);
    for (int code = -1; code <= 300; ++code) {
        if (code == 37 || code == 38 || code == 39 || code == 40 || code == 68 || code == 77 || code == 80 ||
            code == 83) {
            continue;
        }
        form.Form_KeyDown(static_cast<int16_t>(code), 0);
        form.Form_KeyUp(static_cast<int16_t>(code), 0);
        EXPECT_EQ(describe(fx), start) << "key code " << code;
    }
}

TEST_F(KeysAndDrag, AHeldKeyRepeatsOnlyThePress) {
    for (int i = 0; i < 5; ++i) {
        form.Form_KeyDown(68, 0);
    }
    EXPECT_EQ(pictureKeyOf(form, form.ibData), "DataDwn");
    EXPECT_EQ(form.vars.curPage, 0) << "the page changes on the release only";
    form.Form_KeyUp(68, 0);
    EXPECT_EQ(form.vars.curPage, 1);

    for (int i = 0; i < 5; ++i) {
        form.Form_KeyDown(80, 0);
    }
    EXPECT_EQ(fx.window.unloads, 0) << "holding P only shows the pressed power key";
    form.Form_KeyUp(80, 0);
    EXPECT_EQ(fx.window.unloads, 1);
}

TEST_F(KeysAndDrag, TheModifiersAreNotRead) {
    const struct {
        const char* legend;
        int16_t shift;
    } cases[] = {{"Shift+M", 1}, {"Ctrl+M", 2}, {"Alt+M", 4}, {"Ctrl+Alt+Shift+M", 7}};
    for (const auto& c : cases) {
        form.ibData_MouseUp(1, 0, 0, 0);
        form.Form_KeyDown(77, c.shift);
        form.Form_KeyUp(77, c.shift);
        EXPECT_EQ(form.vars.curPage, 0) << c.legend;
        EXPECT_EQ(pictureKeyOf(form, form.ibMap1), "MapOn") << c.legend;
    }
}

TEST_F(KeysAndDrag, TheStripDragsTheWindowDownThenAcross) {
    fx.window.left = 3000;
    fx.window.top = 2000;
    form.Image4_MouseDown(1, 0, 450, 300);
    EXPECT_TRUE(form.vars.dragging);
    EXPECT_FLOAT_EQ(form.vars.dragX, 450);
    EXPECT_FLOAT_EQ(form.vars.dragY, 300);
    EXPECT_TRUE(fx.window.moves.empty()) << "the press itself moves nothing";

    form.Image4_MouseMove(1, 0, 480.5f, 285);
    EXPECT_EQ(fx.window.moves, (std::vector<char>{'T', 'L'}));
    EXPECT_FLOAT_EQ(fx.window.top, 1985);
    EXPECT_FLOAT_EQ(fx.window.left, 3030.5f);

    // The next move is relative to the window where it now stands.
    form.Image4_MouseMove(1, 0, 450, 330);
    EXPECT_FLOAT_EQ(fx.window.top, 2015);
    EXPECT_FLOAT_EQ(fx.window.left, 3030.5f);

    form.Image4_MouseUp(1, 0, 450, 330);
    EXPECT_FALSE(form.vars.dragging);
    form.Image4_MouseMove(0, 0, 900, 900);
    EXPECT_EQ(fx.window.moves.size(), 4u) << "after the release moves leave the window where it is";
}

TEST_F(KeysAndDrag, DragCases) {
    const struct {
        const char* legend;
        std::vector<std::vector<float>> events;  // {kind 0 down, 1 move, 2 up; button; x; y}
        float left, top;
    } cases[] = {
        {"a move without a press moves nothing", {{1, 0, 500, 500}}, 1000, 1000},
        {"a right-button drag moves as a left one", {{0, 2, 100, 100}, {1, 2, 160, 40}}, 1060, 940},
        {"a middle-button drag too", {{0, 4, 100, 100}, {1, 4, 40, 160}}, 940, 1060},
        {"a second press takes a new grab point", {{0, 1, 100, 100}, {0, 1, 200, 200}, {1, 1, 210, 190}}, 1010, 990},
        {"the release of any button ends the drag", {{0, 1, 100, 100}, {2, 2, 100, 100}, {1, 1, 300, 300}}, 1000, 1000},
    };
    for (const auto& c : cases) {
        StartedForm other;
        other.window.left = 1000;
        other.window.top = 1000;
        for (const auto& e : c.events) {
            const auto button = static_cast<int16_t>(e[1]);
            if (e[0] == 0) {
                other.form.Image4_MouseDown(button, 0, e[2], e[3]);
            } else if (e[0] == 1) {
                other.form.Image4_MouseMove(button, 0, e[2], e[3]);
            } else {
                other.form.Image4_MouseUp(button, 0, e[2], e[3]);
            }
        }
        EXPECT_FLOAT_EQ(other.window.left, c.left) << c.legend;
        EXPECT_FLOAT_EQ(other.window.top, c.top) << c.legend;
    }
}

}  // namespace
