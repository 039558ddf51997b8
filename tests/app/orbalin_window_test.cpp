#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <vector>

#include "form_painter.h"
#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "picture_store.h"
#include "support/form_fixture.h"
#include "support/temp_folder.h"

namespace {

class WindowTest : public ::testing::Test, protected WindowOverFakeComm {
protected:

    QImage grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(WindowTest, OpensFramelessAtItsDesignSize) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orbalin"));
    EXPECT_EQ(window.size(), QSize(784, 473));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window.windowIcon().pixmap(16).isNull());
    EXPECT_FALSE(window.windowIcon().pixmap(32).isNull());
}

TEST_F(WindowTest, ReadsItsConfigurationAtStartUp) {
    TempFolder other;
    other.write("Orbalin.cfg", "COMPORT=2\n");
    OrbalinWindow configured(QString::fromStdString(other.path().string()), std::make_unique<FakeShellCommControl>());
    EXPECT_EQ(configured.form().vars.comPort, 2);
}

TEST_F(WindowTest, ShowsThePanelsAtTheirPlaces) {
    const QImage shot = grab();
    // Points of each panel that no control of the description covers.
    const struct {
        const char* picture;
        QPoint windowOrigin;
        QPoint inPicture;
    } cases[] = {
        {"panel_sky", {8, 8}, {20, 20}},
        {"panel_sky", {8, 8}, {124, 200}},
        {"panel_readout", {8, 241}, {390, 10}},
        {"panel_map_frame", {408, 8}, {5, 5}},
        {"panel_map_frame", {408, 8}, {350, 330}},
        {"panel_bottom_strip", {8, 345}, {700, 30}},
        {"skin_mask", {0, 0}, {2, 2}},
    };
    for (const auto& c : cases) {
        const QImage picture(PictureStore::resourcePath(c.picture));
        ASSERT_FALSE(picture.isNull()) << c.picture;
        EXPECT_EQ(shot.pixelColor(c.windowOrigin + c.inPicture), picture.pixelColor(c.inPicture))
            << c.picture << " at " << c.inPicture.x() << "," << c.inPicture.y();
    }
}

TEST_F(WindowTest, PaintsThePageAreaWithItsCrosshair) {
    // Start-up hides the crosshair at the page area's top-left; shown, it is
    // drawn there, inside the page area.
    window.dispatch([](mainForm& f) { f.GPSPointer1.visible = true; });
    const QImage shot = grab();
    // The page area's black background where start-up put it (no map here),
    // and the crosshair's upper arm.
    EXPECT_EQ(shot.pixelColor(600, 250), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(423 + 8, 41 + 2), QColor(254, 254, 254));
    EXPECT_EQ(shot.pixelColor(423 + 8, 41 + 8), QColor(0, 0, 0));  // the centre is unlit
    // A key over the map frame shows its first picture.
    const QImage key(PictureStore::resourcePath("buttons/MapOn"));
    ASSERT_FALSE(key.isNull());
    EXPECT_EQ(shot.pixelColor(440 + 17, 320 + 11), key.pixelColor(17, 11));
}

TEST_F(WindowTest, RepaintsOnlyWhatChanged) {
    const mainForm& form = window.form();
    window.form().GPSPointer1.visible = true;
    PictureStore pictures;
    FormPainter painter(pictures);
    const auto before = painter.drawList(form);

    window.form().GPSPointer1.Timer1_Timer();
    EXPECT_EQ(FormPainter::changedRegion(before, painter.drawList(form)), QRegion(423, 41, 17, 17));
    window.form().GPSPointer1.Timer1_Timer();
    EXPECT_TRUE(FormPainter::changedRegion(before, painter.drawList(form)).isEmpty());

    window.form().imgNOFIX.visible = false;
    EXPECT_EQ(FormPainter::changedRegion(before, painter.drawList(form)), QRegion(83, 277, 22, 8));
    window.form().imgNOFIX.visible = true;

    window.form().lblSatNum[2].caption = "7";
    EXPECT_EQ(FormPainter::changedRegion(before, painter.drawList(form)), QRegion(257, 63, 17, 17));
}

TEST_F(WindowTest, AMapScrolledWithinItsViewportRepaintsTheViewport) {
    mainForm& form = window.form();
    form.imgMap.setPicture(Picture{"/maps/big.png", 1440, 900, PictureSource::file});
    form.imgMap.left = -1500;
    form.imgMap.top = -900;
    form.imgMap.visible = true;
    PictureStore pictures;
    FormPainter painter(pictures);
    const auto before = painter.drawList(form);
    form.imgMap.left -= 150;
    EXPECT_EQ(FormPainter::changedRegion(before, painter.drawList(form)), QRegion(pixelRect(form.pMap)));
}

TEST_F(WindowTest, ADrawListUpdatedInPlaceEqualsOneBuiltAnew) {
    mainForm& form = window.form();
    form.GPSPointer1.visible = true;
    const struct {
        const char* legend;
        std::function<void(mainForm&)> change;
    } cases[] = {
        {"nothing changed", [](mainForm&) {}},
        {"crosshair blink", [](mainForm& f) { f.GPSPointer1.Timer1_Timer(); }},
        {"caption", [](mainForm& f) { f.lblSatNum[2].caption = "7"; }},
        {"two controls", [](mainForm& f) { f.lblSatNum[3].caption = "9"; f.GPSPointer1.left += 150; }},
        {"hidden", [](mainForm& f) { f.imgNOFIX.visible = false; }},
        {"front-most hidden", [](mainForm& f) { f.MDLong[f.MDLong.size() - 1].visible = false; }},
        {"shown", [](mainForm& f) { f.imgMap.visible = true; }},
        {"restacked", [](mainForm& f) { f.windowControls.sendToBack(&f.imgNOFIX); }},
        {"caption and hidden", [](mainForm& f) { f.lblSatNum[2].caption = "5"; f.imgNOFIX.visible = false; }},
        {"window picture", [](mainForm& f) { f.formPicture.id = "other"; }},
    };
    PictureStore pictures;
    FormPainter painter(pictures);
    ASSERT_EQ(painter.drawList(form).back().control, &form.MDLong[form.MDLong.size() - 1]);
    for (const auto& c : cases) {
        std::vector<DrawItem> painted = painter.drawList(form);
        const std::vector<DrawItem> before = painted;
        c.change(form);
        const std::vector<DrawItem> after = painter.drawList(form);
        EXPECT_EQ(painter.update(painted, form), FormPainter::changedRegion(before, after)) << c.legend;
        EXPECT_TRUE(painted == after) << c.legend;
    }
}

TEST_F(WindowTest, RealWidgetsFollowTheirModel) {
    mainForm& form = window.form();
    form.tbIncoming.visible = true;
    form.tbIncoming.setText("> line one\r\n$GPGGA,1\r\n");
    form.bStop.enabled = true;
    window.dispatch([](mainForm&) {});
    const auto* incoming = window.findChild<QPlainTextEdit*>(QStringLiteral("tbIncoming"));
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->toPlainText(), QStringLiteral("> line one\n$GPGGA,1\n"));
    EXPECT_EQ(incoming->geometry(), QRect(423, 41, 337, 272)) << "the whole page area, as start-up sizes it";
    EXPECT_TRUE(incoming->isVisibleTo(&window));
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("bStop"))->isEnabled());

    // What the user types into the send box is the model's text.
    auto* send = window.findChild<QPlainTextEdit*>(QStringLiteral("tbSend"));
    ASSERT_NE(send, nullptr);
    send->setPlainText(QStringLiteral("PMTK101"));
    EXPECT_EQ(form.tbSend.text(), "PMTK101");
}

TEST_F(WindowTest, TheRawTextBoxFollowsItsCaret) {
    window.show();
    mainForm& form = window.form();
    form.tbIncoming.visible = true;
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "$GPGSV,3,1,11,03,03,111,00*74\r\n";
    }
    form.tbIncoming.setText(text);
    form.tbIncoming.selStart = text.size();
    window.dispatch([](mainForm&) {});
    const auto* incoming = window.findChild<QPlainTextEdit*>(QStringLiteral("tbIncoming"));
    ASSERT_NE(incoming, nullptr);
    const int shownLength = static_cast<int>(text.size()) - 40;  // CR LF shows as one line break
    EXPECT_EQ(incoming->textCursor().position(), shownLength);
    EXPECT_GT(incoming->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(incoming->viewport()->rect().contains(incoming->cursorRect()));

    // Beyond the end, into the first two lines, and back to the start.
    const struct {
        std::size_t selStart;
        int shown;
    } cases[] = {{text.size() + 5, shownLength}, {32, 31}, {31, 30}, {29, 29}, {0, 0}};
    for (const auto& c : cases) {
        form.tbIncoming.selStart = c.selStart;
        window.dispatch([](mainForm&) {});
        EXPECT_EQ(incoming->textCursor().position(), c.shown) << c.selStart;
        EXPECT_TRUE(incoming->viewport()->rect().contains(incoming->cursorRect())) << c.selStart;
    }
    EXPECT_EQ(incoming->verticalScrollBar()->value(), 0);
}

}  // namespace

namespace {

TEST(PictureIds, EveryPictureOfTheDescriptionIsEmbeddedAtItsSize) {
    const FormFixture fixture;
    const mainForm& form = fixture.form;
    std::vector<Picture> used{form.formPicture};
    for (const ControlRef& ref : form.windowControls.frontToBack()) {
        if (ref.kind == ControlKind::picture || ref.kind == ControlKind::pictureButton) {
            used.push_back(static_cast<const PictureControl&>(*ref.control).picture());
        }
    }
    for (std::size_t i = 1; i <= form.ilButtons.count(); ++i) {
        used.push_back(form.ilButtons.image(i).picture);
    }
    int checked = 0;
    for (const Picture& p : used) {
        if (p.empty()) {
            continue;
        }
        const QImage image(PictureStore::resourcePath(p.id));
        EXPECT_EQ(image.size(), QSize(p.widthPx, p.heightPx)) << p.id;
        ++checked;
    }
    EXPECT_EQ(checked, 1 + 4 + 6 + 7 + 23);
}

}  // namespace
