#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "main_window/main_form.h"
#include "support/form_fixture.h"
#include "support/temp_folder.h"

namespace {

// One record as the map-index reader builds it; the file name is relative
// to the map folder.
struct Record {
    std::string file;
    std::string name;
    int32_t projType;
    double west, east, south, north;
};

class FileReaders : public ::testing::Test {
protected:
    TempFolder folder;
    FormFixture fixture{folder.path().string()};
    mainForm& form = fixture.form;

    void writeIndex(const std::string& bytes) { folder.write("Maps/maps.all", bytes); }
    void writeConfig(const std::string& bytes) { folder.write("Orbalin.cfg", bytes); }
    std::string mapFolder() const { return folder.path().string() + "/Maps"; }
};

TEST_F(FileReaders, Paths) {
    const std::string root = folder.path().string();
    EXPECT_EQ(form.mapFolder(), root + "/Maps");
    EXPECT_EQ(form.mapIndexPath(), root + "/Maps/maps.all");
    EXPECT_EQ(form.configFilePath(), root + "/Orbalin.cfg");
    EXPECT_EQ(FormFixture("/opt/orbalin/").form.configFilePath(), "/opt/orbalin/Orbalin.cfg");
}

TEST_F(FileReaders, MapIndexLines) {
    const struct {
        const char* legend;
        std::string line;
        Record expected;
    } cases[] = {
        {"plain", "world.bmp,World,1,-180,180,-85,85", {"world.bmp", "World", 1, -180, 180, -85, 85}},
        {"trimmed", "  world.bmp,World,1,-180,180,-85,85  ", {"world.bmp", "World", 1, -180, 180, -85, 85}},
        {"star ends the record", "world.bmp,World,1,-180,180,-85,85*old", {"world.bmp", "World", 1, -180, 180, -85, 85}},
        {"linear", "europe.gif,Europe,2,-12.5,35,34,72", {"europe.gif", "Europe", 2, -12.5, 35, 34, 72}},
        {"missing fields", "world.bmp,World", {"world.bmp", "World", 0, 0, 0, 0, 0}},
        {"empty file name", ",World,1,-180,180,-85,85", {"", "World", 1, -180, 180, -85, 85}},
        {"starts with star", "*anything,at,all", {"", "", 0, 0, 0, 0, 0}},
        {"blank before comma kept", "world.bmp ,World,1,-180,180,-85,85", {"world.bmp ", "World", 1, -180, 180, -85, 85}},
        {"half rounds to even up", "x.bmp,X,1.5,0,1,0,1", {"x.bmp", "X", 2, 0, 1, 0, 1}},
        {"half rounds to even down", "x.bmp,X,0.5,0,1,0,1", {"x.bmp", "X", 0, 0, 1, 0, 1}},
        {"extra fields ignored", "x.bmp,X,1,0,1,0,1,extra,fields", {"x.bmp", "X", 1, 0, 1, 0, 1}},
        {"backslash is a folder", "sub\\world.bmp,W,1,0,1,0,1", {"sub/world.bmp", "W", 1, 0, 1, 0, 1}},
        {"huge projection saturates", "x.bmp,X,1e20,0,1,0,1", {"x.bmp", "X", 2147483647, 0, 1, 0, 1}},
        {"high bytes pass", "\xE9t\xE9.bmp,\xC3\xA9,1,0,1,0,1", {"\xE9t\xE9.bmp", "\xC3\xA9", 1, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        writeIndex("# maps\r\n" + c.line + "\r\n");
        form.vars = {};
        form.readMapIndex();
        ASSERT_EQ(form.vars.mapCount, 1) << c.legend;
        ASSERT_EQ(form.vars.maps.size(), 2u) << c.legend;
        const MapInfo& m = form.vars.maps[1];
        EXPECT_EQ(m.fileName, mapFolder() + "/" + c.expected.file) << c.legend;
        EXPECT_EQ(m.mapName, c.expected.name) << c.legend;
        EXPECT_EQ(m.projType, c.expected.projType) << c.legend;
        EXPECT_DOUBLE_EQ(m.west, c.expected.west) << c.legend;
        EXPECT_DOUBLE_EQ(m.east, c.expected.east) << c.legend;
        EXPECT_DOUBLE_EQ(m.south, c.expected.south) << c.legend;
        EXPECT_DOUBLE_EQ(m.north, c.expected.north) << c.legend;
        const MapInfo& unused = form.vars.maps[0];
        EXPECT_TRUE(unused.fileName.empty() && unused.projType == 0 && unused.north == 0) << c.legend;
    }
}

TEST_F(FileReaders, MapIndexFiles) {
    const struct {
        const char* legend;
        std::string bytes;
        std::vector<std::string> names;
    } cases[] = {
        {"CR LF", "a.png,A,1,0,1,0,1\r\nb.png,B,1,0,1,0,1\r\n", {"A", "B"}},
        {"lone CR", "a.png,A,1,0,1,0,1\rb.png,B,1,0,1,0,1", {"A", "B"}},
        {"lone LF", "a.png,A,1,0,1,0,1\nb.png,B,1,0,1,0,1\n", {"A", "B"}},
        {"comments and blank lines", "# one\r\n\r\n   \r\n  # two\r\na.png,A,1,0,1,0,1\r\n", {"A"}},
        {"no record line", "# only a comment\r\n\r\n", {}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        writeIndex(c.bytes);
        form.vars = {};
        form.readMapIndex();
        ASSERT_EQ(form.vars.mapCount, static_cast<int32_t>(c.names.size())) << c.legend;
        ASSERT_EQ(form.vars.maps.size(), c.names.empty() ? 0 : c.names.size() + 1) << c.legend;
        for (size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_EQ(form.vars.maps[k + 1].mapName, c.names[k]) << c.legend;
        }
    }
}

TEST_F(FileReaders, AbsentOrEmptyMapIndexLeavesTheTableEmptyAfterAnEarlierRead) {
    const struct {
        const char* legend;
        bool present;
        std::string bytes;
    } cases[] = {
        {"absent index", false, ""},
        {"index without record lines", true, "# none\r\n\r\n"},
    };
    for (const auto& c : cases) {
        writeIndex("a.png,A,1,0,1,0,1\r\nb.png,B,1,0,1,0,1\r\n");
        form.readMapIndex();
        ASSERT_EQ(form.vars.mapCount, 2) << c.legend;
        if (c.present) {
            writeIndex(c.bytes);
        } else {
            std::filesystem::remove(folder.path() / "Maps/maps.all");
        }
        form.readMapIndex();
        EXPECT_EQ(form.vars.mapCount, 0) << c.legend;
        EXPECT_TRUE(form.vars.maps.empty()) << c.legend;
    }
}

// Files far beyond any real one; the readers keep only what their caps allow.
constexpr std::size_t k20MB = 20 * 1024 * 1024;

TEST_F(FileReaders, MapIndexKeepsItsBoundsOnLargeFiles) {
    writeIndex(std::string(k20MB, '\n') + "last.png,Last,1,0,1,0,1\r\n");
    form.readMapIndex();
    ASSERT_EQ(form.vars.mapCount, 1) << "20 MB of line ends, then a record";
    EXPECT_EQ(form.vars.maps[1].mapName, "Last") << "20 MB of line ends, then a record";

    std::string records;
    for (int k = 1; k <= 3 * 4096; ++k) {
        const std::string number = std::to_string(k);
        records.append("m").append(number).append(".png,M").append(number).append(",1,0,1,0,1\r\n");
    }
    writeIndex(records);
    form.readMapIndex();
    ASSERT_EQ(form.vars.mapCount, 4096) << "three times the record cap";
    ASSERT_EQ(form.vars.maps.size(), 4097u) << "three times the record cap";
    EXPECT_EQ(form.vars.maps[1].mapName, "M1") << "three times the record cap";
    EXPECT_EQ(form.vars.maps[4096].mapName, "M4096") << "three times the record cap";

    writeIndex(std::string(k20MB, 'x') + "\r\nnext.png,Next,1,0,1,0,1\r\n");
    form.readMapIndex();
    ASSERT_EQ(form.vars.mapCount, 2) << "one 20 MB line, then a record";
    EXPECT_EQ(form.vars.maps[1].fileName, mapFolder() + "/" + std::string(8 * 1024, 'x'))
        << "one 20 MB line keeps its first 8 KiB";
    EXPECT_EQ(form.vars.maps[2].mapName, "Next") << "one 20 MB line, then a record";
}

TEST_F(FileReaders, ConfigurationReadsPastLargeFiles) {
    constexpr std::size_t k10MB = 10 * 1024 * 1024;
    writeConfig(std::string(k20MB, '\n') + "COMPORT=3\r\n" + std::string(k10MB, 'x') + "\r\nCOMSETTING=9600,N,8,1");
    form.readConfigFile();
    EXPECT_EQ(form.vars.comPort, 3);
    EXPECT_EQ(form.vars.comSettings, "9600,N,8,1");
    EXPECT_EQ(form.vars.configNote, "");
}

// A 20 GB file with lines just before and just after the first 32 MiB: the
// readers take what lies before and stop there, saying so.
class HugeFile : public FileReaders {
protected:
    static constexpr std::size_t kCap = 32 * 1024 * 1024;

    std::filesystem::path writeHuge(const std::string& relative, const std::string& head, const std::string& last,
                                    const std::string& beyond) {
        std::string bytes = head;
        bytes.resize(kCap - last.size(), '\n');
        bytes += last + beyond;
        folder.write(relative, bytes);
        const auto path = folder.path() / relative;
        std::filesystem::resize_file(path, std::uintmax_t(20) << 30);  // a hole, no disk
        return path;
    }

    static std::string note(const std::string& what) {
        return what + " was read only in part: it is larger than 32 MiB, and what follows its first 33554432 bytes "
                      "is ignored.";
    }
};

TEST_F(HugeFile, TheConfigurationIsReadToTheCapAndSaysSo) {
    const auto path = writeHuge("Orbalin.cfg", "COMPORT=3\r\n", "COMSETTING=9600,N,8,1\r\n", "COMPORT=5\r\n");
    form.readConfigFile();
    EXPECT_EQ(form.vars.comPort, 3) << "the line after the cap is not read";
    EXPECT_EQ(form.vars.comSettings, "9600,N,8,1") << "the line ending at the cap is read";
    EXPECT_EQ(form.vars.configNote, note("Configuration file " + form.configFilePath()));
    std::filesystem::remove(path);

    writeConfig("COMPORT=3\r\n");
    form.readConfigFile();
    EXPECT_EQ(form.vars.configNote, "") << "a later read of a small file";
}

TEST_F(HugeFile, TheMapIndexIsReadToTheCapAndSaysSo) {
    const auto path = writeHuge("Maps/maps.all", "a.png,A,1,0,1,0,1\r\n", "b.png,B,1,0,1,0,1\r\n", "c.png,C,1,0,1,0,1\r\n");
    form.readMapIndex();
    ASSERT_EQ(form.vars.mapCount, 2);
    EXPECT_EQ(form.vars.maps[1].mapName, "A");
    EXPECT_EQ(form.vars.maps[2].mapName, "B");
    EXPECT_EQ(form.vars.mapIndexNote, note("Map index " + form.mapIndexPath()));
    std::filesystem::remove(path);

    writeIndex("a.png,A,1,0,1,0,1\r\n");
    form.readMapIndex();
    EXPECT_EQ(form.vars.mapIndexNote, "") << "a later read of a small file";
}

TEST_F(HugeFile, StartUpWritesOneLinePerFileReadInPart) {
    writeHuge("Orbalin.cfg", "COMPORT=3\r\n", "", "");
    writeHuge("Maps/maps.all", "a.png,A,1,0,1,0,1\r\n", "", "");
    form.Form_Load();
    const std::string text = form.tbIncoming.text();
    const std::string indexLine = "> " + note("Map index " + form.mapIndexPath()) + "\r\n";
    const std::string configLine = "> " + note("Configuration file " + form.configFilePath()) + "\r\n";
    const std::size_t index = text.find(indexLine);
    ASSERT_NE(index, std::string::npos) << text;
    EXPECT_EQ(text.find(configLine), index + indexLine.size()) << text;
    EXPECT_EQ(text.find(indexLine, index + 1), std::string::npos) << "once";
    EXPECT_EQ(form.vars.comPort, 3);
}

TEST_F(FileReaders, ConfigurationLines) {
    const struct {
        const char* legend;
        std::string bytes;
        int16_t port;
        std::string settings;
    } cases[] = {
        {"upper-cased, blanks skipped, later wins", "comport=3\r\nComPort = 4\r\n", 4, "4800,N,8,1"},
        {"comment after trimming", " \r\n#\r\n   #COMPORT=5\r\n", 1, "4800,N,8,1"},
        {"half to even down", "COMPORT=2.5\r\n", 2, "4800,N,8,1"},
        {"half to even up", "COMPORT=3.5\r\n", 4, "4800,N,8,1"},
        {"prefix test", "COMPORTX=7\r\n", 7, "4800,N,8,1"},
        {"no equals sign", "COMPORT7\r\n", 0, "4800,N,8,1"},
        {"no number", "COMPORT=usb\r\n", 0, "4800,N,8,1"},
        {"outside 16 bits", "COMPORT=40000\r\n", 0, "4800,N,8,1"},
        {"settings upper-cased", "COMSETTING=9600,n,8,1\r\n", 1, "9600,N,8,1"},
        {"blank after equals kept", "COMSETTING = 9600,N,8,1\r\n", 1, " 9600,N,8,1"},
        {"value stops at next equals", "COMSETTING=9600,N,8,1=X\r\n", 1, "9600,N,8,1"},
        {"COMSETTINGS also matches", "COMSETTINGS=19200,E,7,2\r\n", 1, "19200,E,7,2"},
        {"no key line", "BAUD=9600\r\nhello\r\n", 1, "4800,N,8,1"},
        {"lone LF endings", "COMPORT=2\nCOMSETTING=9600,N,8,1\n", 2, "9600,N,8,1"},
        {"lone CR endings", "COMPORT=2\rCOMSETTING=9600,N,8,1", 2, "9600,N,8,1"},
    };
    for (const auto& c : cases) {
        writeConfig(c.bytes);
        form.vars.comPort = 99;
        form.vars.comSettings = "stale";
        form.readConfigFile();
        EXPECT_EQ(form.vars.comPort, c.port) << c.legend;
        EXPECT_EQ(form.vars.comSettings, c.settings) << c.legend;
    }
}

TEST_F(FileReaders, AbsentConfigurationGivesTheDefaults) {
    form.vars.comPort = 99;
    form.vars.comSettings = "stale";
    form.readConfigFile();
    EXPECT_EQ(form.vars.comPort, 1);
    EXPECT_EQ(form.vars.comSettings, "4800,N,8,1");
}

TEST_F(FileReaders, FormLoadReadsBothFilesAndMakesMapOneCurrent) {
    writeIndex("world.png,World,1,-180,180,-85,85\r\n");
    writeConfig("COMPORT=3\r\n");
    form.Form_Load();
    EXPECT_EQ(form.vars.mapCount, 1);
    EXPECT_EQ(form.vars.curMap, 1);
    EXPECT_EQ(form.vars.comPort, 3);
}

}  // namespace
