#include <gtest/gtest.h>

#include <QImage>

#include <variant>

#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "picture_store.h"
#include "position_map/map_projection.h"
#include "support/form_fixture.h"
#include "twips.h"

namespace {

// The map the program ships, as the program reads it from beside itself.
class ShippedMap : public ::testing::Test {
protected:
    ShippedMap() { fx.form.readMapIndex(); }

    FormFixture fx{ORBALIN_SOURCE_DIR};
};

TEST_F(ShippedMap, IsAWorldMapInMillerProjection) {
    ASSERT_EQ(fx.form.vars.mapCount, 1);
    const MapInfo& map = fx.form.vars.maps.at(1);
    EXPECT_EQ(map.fileName, std::string(ORBALIN_SOURCE_DIR) + "/Maps/world.png");
    EXPECT_EQ(map.projType, 1);
    EXPECT_EQ(map.west, -180);
    EXPECT_EQ(map.east, 180);
    EXPECT_TRUE(isPlottable(map));
    PictureStore pictures;
    const auto loaded = pictures.loadPicture(map.fileName);
    ASSERT_TRUE(std::holds_alternative<Picture>(loaded));
    EXPECT_GE(std::get<Picture>(loaded).widthPx, 1440);
}

// A place on Earth, and whether the map must show land there.
struct Place {
    const char* place;
    double lat, lon;
    bool land;
};

TEST_F(ShippedMap, PlacesLieOnLandAndOceanPointsOnSea) {
    const MapInfo& map = fx.form.vars.maps.at(1);
    const QImage picture(QString::fromStdString(map.fileName));
    ASSERT_FALSE(picture.isNull());
    const float w = static_cast<float>(picture.width() * kTwipsPerPixel);
    const float h = static_cast<float>(picture.height() * kTwipsPerPixel);

    const Place cases[] = {
        {"Madrid", 40.4168, -3.7038, true},
        {"Moscow", 55.7558, 37.6173, true},
        {"Nairobi", -1.2864, 36.8172, true},
        {"Ulaanbaatar", 47.8864, 106.9057, true},
        {"New Delhi", 28.6139, 77.2090, true},
        {"Mexico City", 19.4326, -99.1332, true},
        {"Brasilia", -15.7939, -47.8828, true},
        {"Canberra", -35.2809, 149.1300, true},
        {"North Atlantic", 28.0, -40.0, false},
        {"North Pacific", 35.0, -160.0, false},
        {"South Pacific", -40.0, -125.0, false},
        {"Indian Ocean", -25.0, 80.0, false},
        {"Southern Ocean", -58.0, 5.0, false},
        {"Gulf of Guinea", 0.5, 3.0, false},
    };
    for (const auto& c : cases) {
        const auto point = projectToMap(map, w, h, c.lat, c.lon);
        ASSERT_TRUE(point) << c.place;
        const QColor colour = picture.pixelColor(point->x / kTwipsPerPixel, point->y / kTwipsPerPixel);
        // Land is drawn in greens, the sea in blues, lines and graticule included.
        const bool land = colour.green() > colour.blue();
        EXPECT_EQ(land, c.land) << c.place << " at pixel " << point->x / kTwipsPerPixel << ", "
                                << point->y / kTwipsPerPixel << ": " << colour.name().toStdString();
    }
}

TEST(ShippedMapOnScreen, TheCrosshairCentresOnThePlace) {
    OrbalinWindow window(QStringLiteral(ORBALIN_SOURCE_DIR), std::make_unique<FakeShellCommControl>());
    const Place cases[] = {
        {"Madrid", 40.4168, -3.7038, true},
        {"Nairobi", -1.2864, 36.8172, true},
        {"North Atlantic", 28.0, -40.0, false},
    };
    for (const auto& c : cases) {
        window.dispatch([&](mainForm& f) {
            f.showMap(f.vars.maps.at(1).fileName, 0, 0);
            f.plotPosition(c.lat, c.lon, true);
        });
        const mainForm& form = window.form();
        ASSERT_EQ(form.vars.mapProblem, "") << c.place;
        const QImage shot = window.grab().toImage();
        // The crosshair's centre pixel is unlit and shows the map under it.
        const QPoint centre =
            pixelRect(form.pMap).topLeft() + pixelRect(form.GPSPointer1.box()).topLeft() + QPoint(8, 8);
        const QColor colour = shot.pixelColor(centre);
        EXPECT_EQ(colour.green() > colour.blue(), c.land) << c.place << ": " << colour.name().toStdString();
    }
}

}  // namespace
