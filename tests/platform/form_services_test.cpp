#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "support/form_fixture.h"
#include "support/temp_folder.h"

namespace {

// The fakes behave as the services they stand for, so tests built on them
// mean what they say.
TEST(FormServicesFakes, CommControlHandsOverWhatArrivedOnceAndLogsItsSettings) {
    FakeCommControl comm;
    CommControl& port = comm;
    port.CommPort(3);
    port.Settings("9600,E,7,2");
    EXPECT_EQ(port.PortOpen(true), std::nullopt);
    EXPECT_TRUE(port.PortOpen());
    comm.pending = "$GPGGA,1";
    EXPECT_EQ(port.Input(), "$GPGGA,1");
    EXPECT_EQ(port.Input(), "") << "reading empties the buffer";
    port.Output("ABC\r\n");
    EXPECT_EQ(comm.written, std::vector<std::string>{"ABC\r\n"});
    EXPECT_EQ(comm.calls, (std::vector<std::string>{"CommPort=3", "Settings=9600,E,7,2", "PortOpen=true"}));

    comm.openFailure = CommFailure{"/dev/ttyS2", "Permission denied", true};
    port.PortOpen(false);
    const auto failed = port.PortOpen(true);
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->permissionDenied);
    EXPECT_FALSE(port.PortOpen()) << "a failed open leaves the port closed";
}

TEST(FormServicesFakes, PictureLoaderKnowsOnlyItsFiles) {
    FakePictureLoader loader;
    loader.addFile("/p/Maps/world.png", 1440, 900);
    const auto ok = loader.loadPicture("/p/Maps/world.png");
    ASSERT_TRUE(std::holds_alternative<Picture>(ok));
    EXPECT_EQ(std::get<Picture>(ok), (Picture{"/p/Maps/world.png", 1440, 900, PictureSource::file}));
    EXPECT_TRUE(std::holds_alternative<std::string>(loader.loadPicture("/p/Maps/other.png")));
}

TEST(FormServicesFakes, ClockAndWindowHostHoldWhatTheyAreGiven) {
    FakeClock clock;
    clock.set(23, 59, 58);
    EXPECT_EQ(clock.secondsOfDay(), 86398);

    FakeWindowHost window;
    WindowHost& host = window;
    host.Top(300);
    host.Left(450);
    EXPECT_FLOAT_EQ(host.Top(), 300);
    EXPECT_FLOAT_EQ(host.Left(), 450);
    EXPECT_EQ(window.moves, (std::vector<char>{'T', 'L'}));
    host.applyRegion({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(window.region.size(), 3u);
}

TEST(FormServicesFakes, AFormBuiltOverThemStarts) {
    TempFolder folder;
    folder.write("Orbalin.cfg", "COMPORT=4\r\n");
    FormFixture fx(folder.path().string());
    fx.form.Form_Load();
    EXPECT_EQ(fx.form.vars.comPort, 4);
    EXPECT_EQ(fx.form.vars.curMap, 1);
}

}  // namespace
