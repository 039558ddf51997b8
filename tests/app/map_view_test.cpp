#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <variant>

#include "control_painters.h"
#include "form_painter.h"
#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "picture_store.h"
#include "support/form_fixture.h"
#include "support/temp_folder.h"
#include "twips.h"

namespace {

// A picture whose every pixel tells where it lies (for pictures up to 768 x 512).
QColor patternAt(int x, int y) { return QColor(x % 256, y % 256, 100 + (x / 256) * 10 + (y / 256) * 50); }

std::string writePattern(const TempFolder& folder, const std::string& relative, int widthPx, int heightPx) {
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    for (int y = 0; y < heightPx; ++y) {
        for (int x = 0; x < widthPx; ++x) {
            image.setPixelColor(x, y, patternAt(x, y));
        }
    }
    folder.write(relative, "");
    const std::string path = (folder.path() / relative).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
}

QImage render(const mainForm& form, PictureStore& pictures) {
    QImage image(toPx(form.clientWidth_twips), toPx(form.clientHeight_twips), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    FormPainter(pictures).paint(painter, form);
    return image;
}

// The pixels that differ between two renderings.
QRect differences(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

QImage alone(int widthPx, int heightPx, const std::function<void(QPainter&)>& paint) {
    QImage image(widthPx, heightPx, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

TEST(FormPainterClipping, AChildPastItsContainersEdgeIsNotDrawnBeyondIt) {
    TempFolder folder;
    PictureStore pictures;
    FormFixture fx;
    mainForm& form = fx.form;
    const QRect viewport = pixelRect(form.pMap);

    // The map reaching past all four edges of the viewport.
    auto loaded = pictures.loadPicture(writePattern(folder, "big.png", 600, 400));
    ASSERT_TRUE(std::holds_alternative<Picture>(loaded));
    form.imgMap.setPicture(std::get<Picture>(loaded));
    form.imgMap.left = -1500;
    form.imgMap.top = -1500;
    form.GPSPointer1.visible = false;
    form.imgMap.visible = false;
    const QImage without = render(form, pictures);
    form.imgMap.visible = true;
    const QImage withMap = render(form, pictures);
    EXPECT_EQ(differences(without, withMap), viewport);
    EXPECT_EQ(withMap.pixelColor(viewport.topLeft()), patternAt(100, 100));

    // The crosshair half past the viewport's right edge, its vertical arm on
    // the viewport's last column.
    form.GPSPointer1.left = form.pMap.width - 9 * 15;
    form.GPSPointer1.top = 600;
    form.GPSPointer1.visible = true;
    const QImage withPointer = render(form, pictures);
    const QRect pointer = differences(withMap, withPointer);
    EXPECT_FALSE(pointer.isEmpty());
    EXPECT_EQ(pointer.right(), viewport.right());
    EXPECT_TRUE(viewport.contains(pointer));
}

// The window over a program folder with a map of its own, the map shown
// and a position plotted as the start-up and the receive path do.
class MapOnScreen : public ::testing::Test {
protected:
    MapOnScreen() {
        folder.write("Maps/maps.all", "pattern.png,Pattern,0,-10,20,40,60\r\n");
        writePattern(folder, "Maps/pattern.png", 600, 400);
    }

    TempFolder folder;
};

TEST_F(MapOnScreen, MapCrosshairAndCellsAreDrawnAtTheirPlaces) {
    OrbalinWindow window(QString::fromStdString(folder.path().string()), std::make_unique<FakeShellCommControl>());
    // The start-up has created the cells and shown the map.
    window.dispatch([](mainForm& f) {
        f.dispLatitude("N5123.4567");
        f.dispLongitude("W00412.3456");
        f.GPSPointer1.visible = true;  // as a fix shows it
        f.plotPosition(50, 5, true);
    });
    const mainForm& form = window.form();
    ASSERT_EQ(form.vars.mapProblem, "");
    // (4500, 3000) in the 5055 x 4080 viewport of the start-up.
    ASSERT_EQ(form.imgMap.left, -1972);
    ASSERT_EQ(form.imgMap.top, -960);
    ASSERT_EQ(form.GPSPointer1.left, 2400.5f);
    ASSERT_EQ(form.GPSPointer1.top, 1912.5f);

    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect viewport = pixelRect(form.pMap);
    const QPoint mapOrigin = viewport.topLeft() + pixelRect(form.imgMap).topLeft();
    const QPoint pointerOrigin = viewport.topLeft() + pixelRect(form.GPSPointer1.box()).topLeft();

    // The crosshair's lit pixels over the map, the map everywhere else in the viewport.
    const QImage pointer = alone(17, 17, [&](QPainter& p) { paintGPSPointer(p, lookOf(form.GPSPointer1)); });
    int lit = 0;
    for (int y = viewport.top(); y <= viewport.bottom(); ++y) {
        for (int x = viewport.left(); x <= viewport.right(); ++x) {
            const QPoint inPointer = QPoint(x, y) - pointerOrigin;
            const bool onPointer = pointer.rect().contains(inPointer) && pointer.pixelColor(inPointer).alpha() != 0;
            const QPoint inMap = QPoint(x, y) - mapOrigin;
            const QColor expected = onPointer ? pointer.pixelColor(inPointer) : patternAt(inMap.x(), inMap.y());
            lit += onPointer ? 1 : 0;
            ASSERT_EQ(shot.pixelColor(x, y), expected) << "window pixel " << x << ", " << y;
        }
    }
    EXPECT_GT(lit, 0);
    // Nothing of the map beyond the viewport.
    const QPoint outside(viewport.right() + 1, viewport.top() + 10);
    EXPECT_NE(shot.pixelColor(outside), patternAt((outside - mapOrigin).x(), (outside - mapOrigin).y()));

    // Every cell of both rows shows its glyph at its place.
    auto expectCell = [&](const MatrixDisplay& cell, const std::string& legend) {
        const QImage glyph = glyphImage(cell.Image1());
        ASSERT_FALSE(glyph.isNull()) << legend;
        const QPoint origin = pixelRect(cell).topLeft();
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                ASSERT_EQ(shot.pixelColor(origin + QPoint(x, y)), glyph.pixelColor(x, y))
                    << legend << " " << cell.value() << " at " << x << ", " << y;
            }
        }
    };
    for (std::size_t i = 0; i < form.MDLat.size(); ++i) {
        expectCell(form.MDLat[i], "MDLat " + std::to_string(i));
    }
    for (std::size_t i = 0; i < form.MDLong.size(); ++i) {
        expectCell(form.MDLong[i], "MDLong " + std::to_string(i));
    }
}

}  // namespace
