#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <variant>

#include "picture_store.h"
#include "support/temp_folder.h"

namespace {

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

TEST(PictureStore, ResolvesEveryKindOfPicture) {
    PictureStore store;
    EXPECT_EQ(store.pixmap(Picture{"buttons/MapOn", 35, 22}).size(), QSize(35, 22));
    EXPECT_EQ(store.pixmap(Picture{"glyph:N", 14, 20, PictureSource::glyph}).size(), QSize(14, 20));
    EXPECT_TRUE(store.pixmap(Picture{"/no/such/file.png", 5, 5, PictureSource::file}).isNull());
}

}  // namespace
