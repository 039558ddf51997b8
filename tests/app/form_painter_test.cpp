#include <gtest/gtest.h>

#include <QRegion>

#include <functional>
#include <vector>

#include "form_painter.h"
#include "picture_store.h"
#include "support/started_form.h"

namespace {

// The controls the table changes, one or two of each painted kind.
const ControlBase* rowLabel(const mainForm& f) { return &f.lblSatNum[2]; }
const ControlBase* bar(const mainForm& f) { return &f.barSignalStrength[2]; }
const ControlBase* statusIcon(const mainForm& f) { return &f.imgNOFIX; }
const ControlBase* key(const mainForm& f) { return &f.ibMap1; }
const ControlBase* map(const mainForm& f) { return &f.imgMap; }
const ControlBase* mapPanel(const mainForm& f) { return &f.pMap; }
const ControlBase* skyDisc(const mainForm& f) { return &f.Satellite[2]; }
const ControlBase* mapDisc(const mainForm& f) { return &f.projSatellite[2]; }
const ControlBase* cell(const mainForm& f) { return &f.MDLat[1]; }
const ControlBase* pointer(const mainForm& f) { return &f.GPSPointer1.box(); }
const ControlBase* windowPicture(const mainForm&) { return nullptr; }

struct Change {
    const char* legend;
    const ControlBase* (*control)(const mainForm&);
    std::function<void(mainForm&)> apply;
};

const Change kChanges[] = {
    {"label: caption", rowLabel, [](mainForm& f) { f.lblSatNum[2].caption = "12"; }},
    {"label: colour", rowLabel, [](mainForm& f) { f.lblSatNum[2].foreColor = rgb(255, 0, 255); }},
    {"label: alignment", rowLabel, [](mainForm& f) { f.lblSatNum[2].alignment = Alignment::left; }},
    {"label: font name", rowLabel, [](mainForm& f) { f.lblSatNum[2].font.name = "DejaVu Serif"; }},
    {"label: font size", rowLabel, [](mainForm& f) { f.lblSatNum[2].font.size_pt += 1; }},
    {"label: bold", rowLabel, [](mainForm& f) { f.lblSatNum[2].font.bold = !f.lblSatNum[2].font.bold; }},
    {"label: place", rowLabel, [](mainForm& f) { f.lblSatNum[2].left += 150; }},
    {"label: width", rowLabel, [](mainForm& f) { f.lblSatNum[2].width += 150; }},
    {"label: hidden", rowLabel, [](mainForm& f) { f.lblSatNum[2].visible = false; }},
    {"bar: border colour", bar, [](mainForm& f) { f.barSignalStrength[2].borderColor = rgb(255, 0, 255); }},
    {"bar: fill colour", bar, [](mainForm& f) { f.barSignalStrength[2].fillColor = rgb(255, 0, 255); }},
    {"bar: unfilled", bar, [](mainForm& f) { f.barSignalStrength[2].solidFill = false; }},
    {"bar: width", bar, [](mainForm& f) { f.barSignalStrength[2].width = 600; }},
    {"bar: place", bar, [](mainForm& f) { f.barSignalStrength[2].top += 30; }},
    {"bar: hidden", bar, [](mainForm& f) { f.barSignalStrength[2].visible = false; }},
    {"picture: another of its size", statusIcon,
     [](mainForm& f) { f.imgNOFIX.setPicture(Picture{"status/fix_2d", 22, 8}); }},
    {"picture: place", statusIcon, [](mainForm& f) { f.imgNOFIX.top -= 15; }},
    {"picture: hidden", statusIcon, [](mainForm& f) { f.imgNOFIX.visible = false; }},
    {"key: pressed", key, [](mainForm& f) { f.ibMap1_MouseDown(1, 0, 0, 0); }},
    {"key: hidden", key, [](mainForm& f) { f.ibMap1.visible = false; }},
    {"map: scrolled within the panel", map, [](mainForm& f) { f.imgMap.left -= 150; }},
    {"map: another file", map,
     [](mainForm& f) { f.imgMap.setPicture(Picture{"/maps/other.png", 1440, 900, PictureSource::file}); }},
    {"panel: colour", mapPanel, [](mainForm& f) { f.pMap.backColor = rgb(0, 0, 128); }},
    {"panel: place, with what it holds", mapPanel, [](mainForm& f) { f.pMap.top += 150; }},
    {"panel: hidden, with what it holds", mapPanel, [](mainForm& f) { f.pMap.visible = false; }},
    {"sky disc: border and rim lines", skyDisc, [](mainForm& f) { f.Satellite[2].BorderColor(rgb(255, 0, 0)); }},
    {"sky disc: fill", skyDisc, [](mainForm& f) { f.Satellite[2].FillColor(rgb(0, 180, 0)); }},
    {"sky disc: caption colour", skyDisc, [](mainForm& f) { f.Satellite[2].TextColor(rgb(255, 255, 0)); }},
    {"sky disc: caption", skyDisc, [](mainForm& f) { f.Satellite[2].Caption("31"); }},
    {"sky disc: place", skyDisc, [](mainForm& f) { f.Satellite[2].left += 45; }},
    {"sky disc: hidden", skyDisc, [](mainForm& f) { f.Satellite[2].visible = false; }},
    {"map disc: caption", mapDisc, [](mainForm& f) { f.projSatellite[2].Caption("31"); }},
    {"map disc: place", mapDisc, [](mainForm& f) { f.projSatellite[2].top += 45; }},
    {"cell: glyph", cell, [](mainForm& f) { f.MDLat[1].value("N"); }},
    {"cell: place", cell, [](mainForm& f) { f.MDLat[1].left += 15; }},
    {"cell: hidden", cell, [](mainForm& f) { f.MDLat[1].visible = false; }},
    {"crosshair: lines blink", pointer, [](mainForm& f) { f.GPSPointer1.Timer1_Timer(); }},
    {"crosshair: place", pointer, [](mainForm& f) { f.GPSPointer1.left += 30; }},
    {"crosshair: hidden", pointer, [](mainForm& f) { f.GPSPointer1.visible = false; }},
    {"window: its picture", windowPicture, [](mainForm& f) { f.formPicture = Picture{"other_mask", 784, 422}; }},
};

// Where the draw list has the control, or nothing where it has none.
QRegion coveredBy(const std::vector<DrawItem>& items, const ControlBase* control) {
    for (const DrawItem& item : items) {
        if (item.control == control) {
            return item.rect;
        }
    }
    return {};
}

TEST(FormPainterRepaint, EachPaintedPropertyRepaintsExactlyItsControl) {
    for (const Change& c : kChanges) {
        StartedForm started;
        mainForm& f = started.form;
        // Shown and drawn with something to change: row 2 of the signal
        // list shows PRN 7 at SNR 30.
        f.dispSatStrength(2, 7, 30);
        f.Satellite[2].visible = true;
        f.projSatellite[2].visible = true;
        f.imgMap.visible = true;
        f.GPSPointer1.visible = true;

        PictureStore pictures;
        const FormPainter painter(pictures);
        const std::vector<DrawItem> before = painter.drawList(f);
        c.apply(f);
        const std::vector<DrawItem> after = painter.drawList(f);

        const QRegion expected = coveredBy(before, c.control(f)) + coveredBy(after, c.control(f));
        ASSERT_FALSE(expected.isEmpty()) << c.legend << ": the control is drawn";
        EXPECT_EQ(FormPainter::changedRegion(before, after), expected) << c.legend;
    }
}

}  // namespace
