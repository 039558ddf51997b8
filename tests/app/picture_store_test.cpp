#include <gtest/gtest.h>

#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "picture_store.h"
#include "support/temp_folder.h"

namespace {

// Should a reader wait in the named pipe's open, this opens the pipe's other
// end after a while, so the reader goes on and the test fails instead of
// hanging. Its own open never waits: it succeeds only while a reader holds the
// pipe or waits in its open, which a reader that refuses the pipe never does.
class PipeOpener {
public:
    explicit PipeOpener(std::string path) : m_path(std::move(path)), m_thread([this] { watch(); }) {}
    ~PipeOpener() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    /// Whether a reader was found in the pipe.
    bool opened() {
        std::lock_guard lock(m_mutex);
        return m_opened;
    }

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; })) {
            return;
        }
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            m_opened = true;
        }
    }

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_opened = false;
    std::thread m_thread;
};

TEST(PictureStore, LoadsMapPicturesOfTheCommonFormatsAtTheirSize) {
    TempFolder folder;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    image.setPixelColor(3, 4, QColor(250, 250, 250));
    PictureStore store;
    for (const char* format : {"BMP", "PNG", "JPG"}) {
        const std::string path = folder.path().string() + "/map." + format;
        ASSERT_TRUE(image.save(QString::fromStdString(path), format)) << format;
        const auto loaded = store.loadPicture(path);
        ASSERT_TRUE(std::holds_alternative<Picture>(loaded)) << format;
        const Picture& p = std::get<Picture>(loaded);
        EXPECT_EQ(p, (Picture{path, 40, 30, PictureSource::file})) << format;
        const QImage shown = store.pixmap(p).toImage();
        EXPECT_EQ(shown.size(), QSize(40, 30)) << format;
        if (std::string(format) != "JPG") {  // lossy
            EXPECT_EQ(shown.pixelColor(3, 4), QColor(250, 250, 250)) << format;
            EXPECT_EQ(shown.pixelColor(20, 20), QColor(10, 120, 200)) << format;
        }
    }
}

TEST(PictureStore, ReadsGifToo) {
    // Qt writes no GIF: a one-pixel GIF, byte by byte.
    static const char kGif[] =
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
        "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";
    TempFolder folder;
    folder.write("map.gif", std::string(kGif, sizeof kGif - 1));
    PictureStore store;
    const auto loaded = store.loadPicture(folder.path().string() + "/map.gif");
    ASSERT_TRUE(std::holds_alternative<Picture>(loaded));
    EXPECT_EQ(std::get<Picture>(loaded).widthPx, 1);
    EXPECT_EQ(store.pixmap(std::get<Picture>(loaded)).size(), QSize(1, 1));
}

TEST(PictureStore, SaysWhyAFileIsNoPicture) {
    TempFolder folder;
    folder.write("Maps/broken.png", "not a picture at all");
    PictureStore store;
    for (const std::string& path : {folder.path().string() + "/Maps/broken.png", folder.path().string() + "/none.bmp"}) {
        const auto loaded = store.loadPicture(path);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << path;
        EXPECT_FALSE(std::get<std::string>(loaded).empty()) << path;
    }
}

TEST(PictureStore, RefusesWhatIsNoRegularFileWithoutWaiting) {
    TempFolder folder;
    const std::string fifo = folder.path().string() + "/fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path() / "dir.png");
    PictureStore store;
    for (const std::string& path : {fifo, folder.path().string() + "/dir.png"}) {
        PipeOpener opener(fifo);
        const auto loaded = store.loadPicture(path);
        EXPECT_FALSE(opener.opened()) << path << ": the load waited in open";
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << path;
        EXPECT_EQ(std::get<std::string>(loaded), "it is not a regular file") << path;
    }
    PipeOpener opener(fifo);
    EXPECT_TRUE(store.pixmap(Picture{fifo, 5, 5, PictureSource::file}).isNull());
    EXPECT_FALSE(opener.opened()) << "resolving waited in open";
}

TEST(PictureStore, AMapPictureThatIsANamedPipeLeavesTheViewportBlackWithOneLine) {
    TempFolder folder;
    folder.write("Maps/maps.all", "fifo.png,Pipe,1,-180,180,-85,85\r\n");
    const std::string fifo = folder.path().string() + "/Maps/fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FakeCommControl comm;
    std::unique_ptr<OrbalinWindow> window;
    {
        PipeOpener opener(fifo);
        window = std::make_unique<OrbalinWindow>(QString::fromStdString(folder.path().string()),
                                                 std::make_unique<FakeShellCommControl>(comm));
        EXPECT_FALSE(opener.opened()) << "start-up waited in open";
    }
    const mainForm& form = window->form();
    EXPECT_FALSE(form.imgMap.visible);
    EXPECT_TRUE(form.imgMap.picture().empty());
    EXPECT_EQ(form.tbIncoming.text(), "> No incoming data. Please make sure your GPS receiver is connected.\r\n"
                                    "> Map picture " + fifo + " cannot be read (it is not a regular file); the map "
                                    "page stays empty.\r\n");
}

TEST(PictureStore, ResolvesEveryKindOfPicture) {
    PictureStore store;
    EXPECT_EQ(store.pixmap(Picture{"buttons/MapOn", 35, 22}).size(), QSize(35, 22));
    EXPECT_EQ(store.pixmap(Picture{"glyph:N", 14, 20, PictureSource::glyph}).size(), QSize(14, 20));
    EXPECT_TRUE(store.pixmap(Picture{"/no/such/file.png", 5, 5, PictureSource::file}).isNull());
}

}  // namespace
