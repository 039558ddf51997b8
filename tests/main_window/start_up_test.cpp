#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/key_pictures.h"
#include "support/started_form.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kStartUpLine = "> No incoming data. Please make sure your GPS receiver is connected.\r\n";

struct Place {
    float left, top;
};

// Everything the start-up lays out from an anchor, and the anchor it hangs on.
struct LaidOut {
    std::string name;
    char anchor;         // '1' to '4' for Image1 to Image4
    bool sidewaysOnly;   // follows the anchor's left only
    std::function<Place(const mainForm&)> at;
};

template <class Get>
LaidOut control(std::string name, char anchor, Get get, bool sidewaysOnly = false) {
    return {std::move(name), anchor, sidewaysOnly, [get](const mainForm& f) {
                const ControlBase& c = get(f);
                return Place{c.left, c.top};
            }};
}

std::vector<LaidOut> laidOutItems() {
    std::vector<LaidOut> items = {
        {"sky centre", '1', false,
         [](const mainForm& f) {
             return Place{static_cast<float>(f.vars.skyCenterX), static_cast<float>(f.vars.skyCenterY)};
         }},
        control("pMap", '3', [](const mainForm& f) -> const ControlBase& { return f.pMap; }),
        control("ibMap1", '3', [](const mainForm& f) -> const ControlBase& { return f.ibMap1; }, true),
        control("ibData", '3', [](const mainForm& f) -> const ControlBase& { return f.ibData; }, true),
        control("ibSatP", '3', [](const mainForm& f) -> const ControlBase& { return f.ibSatP; }, true),
        control("ibLeft", '3', [](const mainForm& f) -> const ControlBase& { return f.ibLeft; }),
        control("ibUp", '3', [](const mainForm& f) -> const ControlBase& { return f.ibUp; }),
        control("ibDwn", '3', [](const mainForm& f) -> const ControlBase& { return f.ibDwn; }),
        control("ibRight", '3', [](const mainForm& f) -> const ControlBase& { return f.ibRight; }),
        control("ibOnOff", '4', [](const mainForm& f) -> const ControlBase& { return f.ibOnOff; }),
        control("imgAUTO", '2', [](const mainForm& f) -> const ControlBase& { return f.imgAUTO; }),
        control("imgNOFIX", '2', [](const mainForm& f) -> const ControlBase& { return f.imgNOFIX; }),
        control("img2D", '2', [](const mainForm& f) -> const ControlBase& { return f.img2D; }),
        control("img3D", '2', [](const mainForm& f) -> const ControlBase& { return f.img3D; }),
        control("imgDGPSFix", '2', [](const mainForm& f) -> const ControlBase& { return f.imgDGPSFix; }),
        control("imgGPSFIX", '2', [](const mainForm& f) -> const ControlBase& { return f.imgGPSFIX; }),
        control("tbIncoming (in pMap)", '-', [](const mainForm& f) -> const ControlBase& { return f.tbIncoming; }),
        control("imgMap (in pMap)", '-', [](const mainForm& f) -> const ControlBase& { return f.imgMap; }),
    };
    for (std::size_t i = 0; i < 10; ++i) {
        items.push_back(control("MDLat(" + std::to_string(i) + ")", '2',
                                [i](const mainForm& f) -> const ControlBase& { return f.MDLat[i]; }));
    }
    for (std::size_t i = 0; i < 11; ++i) {
        items.push_back(control("MDLong(" + std::to_string(i) + ")", '2',
                                [i](const mainForm& f) -> const ControlBase& { return f.MDLong[i]; }));
    }
    return items;
}

PictureControl& anchor(mainForm& f, char which) {
    switch (which) {
        case '1':
            return f.Image1;
        case '2':
            return f.Image2;
        case '3':
            return f.Image3;
        default:
            return f.Image4;
    }
}

class StartUp : public ::testing::Test {
protected:
    FormFixture fx;
    mainForm& form = fx.form;
};

TEST_F(StartUp, LaysOutEverythingFromTheFourAnchors) {
    form.Form_Load();
    std::vector<Place> expected = {
        {1990, 1870}, {6340, 620},  {6600, 4800}, {7140, 4800}, {7680, 4800}, {10320, 4820},
        {10530, 4800}, {10530, 4980}, {10860, 4820}, {680, 5380}, {920, 4160}, {1240, 4160},
        {1620, 4160}, {1800, 4160}, {1980, 4160}, {2470, 4160}, {0, 0}, {0, 0},
    };
    for (int i = 0; i < 10; ++i) {
        expected.push_back({360.0f + 255.0f * static_cast<float>(i), 4320});
    }
    for (int i = 0; i < 11; ++i) {
        expected.push_back({3120.0f + 255.0f * static_cast<float>(i), 4320});
    }
    const std::vector<LaidOut> items = laidOutItems();
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Place at = items[i].at(form);
        EXPECT_FLOAT_EQ(at.left, expected[i].left) << items[i].name;
        EXPECT_FLOAT_EQ(at.top, expected[i].top) << items[i].name;
    }
    EXPECT_FLOAT_EQ(form.MDLat[9].left, 2655);
    EXPECT_FLOAT_EQ(form.MDLong[10].left, 5670);

    EXPECT_EQ(form.vars.skyRadius, 1350);
    EXPECT_EQ(form.vars.maxBarWidth, 1425);
    const struct {
        const char* name;
        const ControlBase& c;
    } pageArea[] = {{"pMap", form.pMap}, {"tbIncoming", form.tbIncoming}, {"imgMap before a map loads", form.imgMap}};
    for (const auto& p : pageArea) {
        EXPECT_FLOAT_EQ(p.c.width, 5055) << p.name;
        EXPECT_FLOAT_EQ(p.c.height, 4080) << p.name;
    }
    EXPECT_EQ(form.tbIncoming.backColor, rgb(0, 0, 0));
}

TEST_F(StartUp, MovingAnAnchorMovesWhatHangsOnIt) {
    form.Form_Load();
    const std::vector<LaidOut> items = laidOutItems();
    for (const char moved : {'1', '2', '3', '4'}) {
        FormFixture other;
        anchor(other.form, moved).left += 45;
        anchor(other.form, moved).top -= 30;
        other.form.Form_Load();
        for (const LaidOut& item : items) {
            const bool follows = item.anchor == moved;
            const Place before = item.at(form);
            const Place after = item.at(other.form);
            const std::string legend = item.name + " with Image" + moved + " moved";
            EXPECT_FLOAT_EQ(after.left, before.left + (follows ? 45.0f : 0.0f)) << legend;
            EXPECT_FLOAT_EQ(after.top, before.top + (follows && !item.sidewaysOnly ? -30.0f : 0.0f)) << legend;
        }
    }
}

TEST_F(StartUp, RoundsTheSkyCentreHalfToEven) {
    const struct {
        float left, top;
        int32_t x, y;
    } cases[] = {{120.5f, 120.5f, 1990, 1870}, {121.5f, 119.5f, 1992, 1870}, {120.25f, 120.75f, 1990, 1871}};
    for (const auto& c : cases) {
        FormFixture f;
        f.form.Image1.left = c.left;
        f.form.Image1.top = c.top;
        f.form.Form_Load();
        EXPECT_EQ(f.form.vars.skyCenterX, c.x) << "left " << c.left;
        EXPECT_EQ(f.form.vars.skyCenterY, c.y) << "top " << c.top;
    }
}

TEST(StartUpWithAMap, LeavesTheWindowInItsStartState) {
    TempFolder folder;
    folder.write("Maps/maps.all", "world.png,World,1,-180,180,-80,85\r\n");
    FormFixture fx(folder.path().string());
    mainForm& form = fx.form;
    const std::string mapPath = form.mapFolder() + "/world.png";
    fx.pictures.addFile(mapPath, 1440, 900);
    form.vars.showSatProj = true;
    form.vars.curPage = 1;
    form.tbIncoming.setText("left over");
    form.Form_Load();

    EXPECT_TRUE(form.KeyPreview);
    EXPECT_EQ(form.vars.curPage, 0);
    EXPECT_FALSE(form.vars.showSatProj);
    EXPECT_EQ(form.vars.curMap, 1);
    EXPECT_FALSE(form.tbIncoming.visible);
    EXPECT_EQ(form.tbIncoming.text(), kStartUpLine);
    EXPECT_FALSE(form.GPSPointer1.visible);
    EXPECT_EQ(form.Timer1.interval_ms, 1000);

    // Map 1 shown, scrolled for the position 0, 0: longitude 0 is the middle
    // of the 21600-twip picture, brought to the middle of the page area.
    EXPECT_TRUE(form.imgMap.visible);
    EXPECT_EQ(form.imgMap.picture().id, mapPath);
    EXPECT_FLOAT_EQ(form.imgMap.width, 21600);
    EXPECT_FLOAT_EQ(form.imgMap.left, -8272);

    const struct {
        const char* name;
        const PictureButton& key;
        const char* picture;
        bool visible;
    } keys[] = {
        {"ibMap1", form.ibMap1, "MapOn", true},     {"ibData", form.ibData, "DataOff", true},
        {"ibSatP", form.ibSatP, "SatPOff", true},   {"ibOnOff", form.ibOnOff, "PowerOn", true},
        {"ibLeft", form.ibLeft, "LeftOff", false},  {"ibUp", form.ibUp, "UpOff", false},
        {"ibDwn", form.ibDwn, "DwnOff", false},     {"ibRight", form.ibRight, "RightOff", false},
    };
    for (const auto& k : keys) {
        EXPECT_EQ(pictureKeyOf(form, k.key), k.picture) << k.name;
        EXPECT_FLOAT_EQ(k.key.width, static_cast<float>(k.key.picture().widthPx * 15)) << k.name;
        EXPECT_FLOAT_EQ(k.key.height, static_cast<float>(k.key.picture().heightPx * 15)) << k.name;
        EXPECT_EQ(k.key.visible, k.visible) << k.name;
    }
    EXPECT_FLOAT_EQ(form.ibOnOff.width, 960);
    EXPECT_FLOAT_EQ(form.ibOnOff.height, 660);

    const struct {
        const char* name;
        const PictureControl& icon;
    } hiddenIcons[] = {{"imgAUTO", form.imgAUTO}, {"imgGPSFIX", form.imgGPSFIX}, {"imgDGPSFix", form.imgDGPSFix},
                       {"img2D", form.img2D},     {"img3D", form.img3D}};
    for (const auto& i : hiddenIcons) {
        EXPECT_FALSE(i.icon.visible) << i.name;
    }
    EXPECT_TRUE(form.imgNOFIX.visible);

    EXPECT_EQ(form.vars.maxBarWidth, 1425) << "taken before the list is cleared";
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(form.lblSatNum[i].caption, "") << "list row " << i;
        EXPECT_FLOAT_EQ(form.barSignalStrength[i].width, 0) << "list row " << i;
        EXPECT_TRUE(form.Satellite.loaded[i] && form.projSatellite.loaded[i]) << "disc " << i;
        EXPECT_FALSE(form.Satellite[i].visible) << "sky disc " << i;
        EXPECT_FALSE(form.projSatellite[i].visible) << "map disc " << i;
    }
    auto expectBlankRow = [](const auto& cells, const char* name) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(cells.loaded[i]) << name << " " << i;
            EXPECT_TRUE(cells[i].visible) << name << " " << i;
            EXPECT_EQ(cells[i].value(), "") << name << " " << i;
            EXPECT_FLOAT_EQ(cells[i].top, cells[0].top) << name << " " << i;
        }
    };
    expectBlankRow(form.MDLat, "MDLat");
    expectBlankRow(form.MDLong, "MDLong");
}

TEST_F(StartUp, StacksTheCreatedElementsInFrontAndThePanelsBehind) {
    form.Form_Load();
    const auto& window = form.windowControls.frontToBack();
    auto placeOf = [](const std::vector<ControlRef>& z, const ControlBase* c) {
        for (std::size_t i = 0; i < z.size(); ++i) {
            if (z[i].control == c) {
                return i;
            }
        }
        return z.size();
    };
    const std::size_t firstDesigned = placeOf(window, &form.bStop);
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_LT(placeOf(window, &form.Satellite[i]), firstDesigned) << "Satellite " << i;
    }
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_LT(placeOf(window, &form.MDLat[i]), firstDesigned) << "MDLat " << i;
    }
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_LT(placeOf(window, &form.MDLong[i]), firstDesigned) << "MDLong " << i;
    }
    ASSERT_GE(window.size(), 2u);
    EXPECT_EQ(window[window.size() - 2].control, &form.Image1);
    EXPECT_EQ(window.back().control, &form.Image2);

    const auto& page = form.pMapControls.frontToBack();
    EXPECT_EQ(page.front().control, &form.tbIncoming) << "the raw-text box lies over the map and its discs";
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_LT(placeOf(page, &form.projSatellite[i]), placeOf(page, &form.GPSPointer1.box())) << i;
    }
}

TEST(StartUpWithoutAMap, ShowsNoMapAndSaysWhyAfterTheStartUpLine) {
    const struct {
        const char* legend;
        const char* index;  // nullptr: no index file
        std::string problem;
    } cases[] = {
        {"no map index", nullptr, " cannot be read; the map page stays empty."},
        {"an index without a record", "# nothing here\r\n\r\n", " names no map; the map page stays empty."},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.index != nullptr) {
            folder.write("Maps/maps.all", c.index);
        }
        FormFixture fx(folder.path().string());
        fx.form.Form_Load();
        EXPECT_EQ(fx.form.vars.mapCount, 0) << c.legend;
        EXPECT_EQ(fx.form.vars.curMap, 1) << c.legend;
        EXPECT_EQ(fx.pictures.loads, 0) << c.legend << ": no picture is read for a record that is not there";
        EXPECT_FALSE(fx.form.imgMap.visible) << c.legend;
        EXPECT_TRUE(fx.form.imgMap.picture().empty()) << c.legend;
        EXPECT_EQ(fx.form.tbIncoming.text(),
                  std::string(kStartUpLine) + "> Map index " + fx.form.mapIndexPath() + c.problem + "\r\n")
            << c.legend;
        EXPECT_EQ(fx.form.Timer1.interval_ms, 1000) << c.legend << ": the start-up goes on";
    }
}

TEST(StartUpWithoutAMap, AMapPictureThatCannotBeReadIsNamedAfterTheStartUpLine) {
    TempFolder folder;
    folder.write("Maps/maps.all", "gone.png,Gone,1,-180,180,-80,85\r\n");
    FormFixture fx(folder.path().string());
    fx.form.Form_Load();
    EXPECT_EQ(fx.form.tbIncoming.text(), std::string(kStartUpLine) + "> Map picture " + fx.form.mapFolder() +
                                           "/gone.png cannot be read (No such file or directory); the map page stays "
                                           "empty.\r\n");
    EXPECT_FALSE(fx.form.imgMap.visible);
}

TEST(StartUpSerialPort, OpensThePortLastAsListenDoes) {
    const struct {
        const char* legend;
        const char* config;  // nullptr: no configuration file
        std::vector<std::string> calls;
    } cases[] = {
        {"no configuration file: port 1, 4800,N,8,1", nullptr,
         {"CommPort=1", "Settings=4800,N,8,1", "RThreshold=1", "PortOpen=true", "InputMode=0"}},
        {"configured port and line", "COMPORT=3\r\nCOMSETTING=9600,E,7,2\r\n",
         {"CommPort=3", "Settings=9600,E,7,2", "RThreshold=1", "PortOpen=true", "InputMode=0"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.config != nullptr) {
            folder.write("Orbalin.cfg", c.config);
        }
        FormFixture fx(folder.path().string());
        fx.form.Form_Load();
        EXPECT_EQ(fx.comm.calls, c.calls) << c.legend;
        EXPECT_TRUE(fx.comm.PortOpen()) << c.legend;
        EXPECT_FALSE(fx.form.bStart.enabled) << c.legend;
        EXPECT_TRUE(fx.form.bStop.enabled) << c.legend;
    }
}

TEST(StartUpSerialPort, APortThatDoesNotOpenIsNamedAfterTheOtherLines) {
    FormFixture fx;
    fx.comm.openFailure = CommFailure{"/dev/ttyS0", "No such file or directory", false};
    fx.form.Form_Load();
    EXPECT_EQ(fx.form.tbIncoming.text(), std::string(kStartUpLine) + "> Map index " + fx.form.mapIndexPath() +
                                           " cannot be read; the map page stays empty.\r\n" +
                                           "> /dev/ttyS0: No such file or directory\r\n");
    EXPECT_FALSE(fx.comm.PortOpen());
    EXPECT_EQ(fx.form.Timer1.interval_ms, 1000) << "the watchdog runs all the same";
}

TEST(StartUpWithAMap, TheFirstSentenceFollowsTheStartUpLine) {
    StartedForm fx;
    fx.comm.pending = "$GPTXT,01,01,02,ANTSTATUS=OK*3B\r\n$GP";
    fx.form.MSComm1_OnComm();
    EXPECT_EQ(fx.form.tbIncoming.text(), std::string(kStartUpLine) + "$GPTXT,01,01,02,ANTSTATUS=OK*3B\r\n");
}

TEST_F(StartUp, CutsTheWindowToItsMask) {
    fx.pictures.addPixels(form.formPicture.id, {"......", ".###..", ".####.", "......"});
    form.Form_Load();
    EXPECT_EQ(fx.window.regionsApplied, 1);
    EXPECT_EQ(fx.window.region, (std::vector<Point>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {4, 3},
                                                    {3, 3}, {2, 3}, {1, 3}, {1, 2}}));
}

}  // namespace
