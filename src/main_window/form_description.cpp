#include <cstdio>
#include <string>

#include "controls/property_bag.h"
#include "main_window/main_form.h"

// The window as designed, before start-up moves, hides and re-pictures it.

namespace {

const Font kSansSerif{"MS Sans Serif", 8.25f, false};

template <class T>
void place(T& control, float left, float top, float width, float height) {
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

Picture picture(const char* id, int widthPx, int heightPx) { return Picture{id, widthPx, heightPx}; }

// The 23 key pictures in their stored order.
void fillButtonPictures(ImageList& list) {
    const struct {
        const char* key;
        int w, h;
    } pictures[] = {
        {"MapOff", 35, 22},   {"MapOn", 35, 22},    {"MapDwn", 35, 22},   {"SatPOff", 35, 22},
        {"SatPOn", 35, 22},   {"SatPDwn", 35, 22},  {"DataOff", 35, 22},  {"DataOn", 35, 22},
        {"DataDwn", 35, 22},  {"LeftOff", 14, 22},  {"LeftOn", 14, 22},   {"LeftDwn", 14, 22},
        {"RightOff", 15, 22}, {"RightOn", 15, 22},  {"RightDwn", 15, 22}, {"UpOff", 22, 12},
        {"UpOn", 22, 12},     {"UpDwn", 22, 12},    {"DwnOff", 22, 10},   {"DwnOn", 22, 10},
        {"DwnDwn", 22, 10},   {"PowerOn", 64, 44},  {"PowerDwn", 64, 44},
    };
    for (const auto& p : pictures) {
        list.add(p.key, "", Picture{std::string("buttons/") + p.key, p.w, p.h});
    }
}

}  // namespace

void mainForm::describeWindow() {
    formPicture = picture("skin_mask", 784, 422);

    place(bStop, 10560, 6720, 975, 255);
    bStop.caption = "Stop";
    bStop.enabled = false;
    bStop.font = kSansSerif;
    bStop.tabIndex = 33;

    place(bStart, 10560, 6360, 975, 255);
    bStart.caption = "Listen";
    bStart.font = kSansSerif;
    bStart.tabIndex = 32;

    Timer1.interval_ms = 0;

    place(pMap, 6300, 600, 5120, 4080);
    pMap.backColor = rgb(0, 0, 0);
    pMap.tabIndex = 29;

    place(tbIncoming, 240, 0, 3495, 2535);
    tbIncoming.multiLine = true;
    tbIncoming.backColor = rgb(192, 192, 192);
    tbIncoming.foreColor = rgb(0, 255, 0);
    tbIncoming.visible = false;
    tbIncoming.font = font;
    tbIncoming.tabIndex = 31;

    // Element 0 of each display-control array starts from stored properties
    // that hold nothing but its extent.
    const PropertyBag noStoredValues;
    projSatellite.loaded[0] = true;
    projSatellite[0].UserControl_ReadProperties(noStoredValues);
    place(projSatellite[0], 0, 240, 255, 255);
    projSatellite[0].visible = false;

    GPSPointer1.left = 0;
    GPSPointer1.top = 0;
    GPSPointer1.resize(255, 255);

    place(imgMap, 0, 0, 5010, 4005);

    MDLong.loaded[0] = true;
    MDLong[0].UserControl_ReadProperties(noStoredValues);
    place(MDLong[0], 3120, 4420, 255, 375);

    PropertyBag firstLatitudeCell;
    firstLatitudeCell.writeText("value", " ", "");
    MDLat.loaded[0] = true;
    MDLat[0].UserControl_ReadProperties(firstLatitudeCell);
    place(MDLat[0], 360, 4420, 255, 375);

    Satellite.loaded[0] = true;
    Satellite[0].UserControl_ReadProperties(noStoredValues);
    place(Satellite[0], 1080, 960, 195, 195);
    Satellite[0].visible = false;

    place(Frame3, 120, 6360, 10335, 615);
    Frame3.caption = "Outgoing ";
    Frame3.font = kSansSerif;
    Frame3.tabIndex = 0;

    place(tbSend, 120, 240, 9015, 285);
    tbSend.multiLine = true;
    tbSend.font = kSansSerif;
    tbSend.tabIndex = 2;

    place(bSend, 9240, 240, 975, 280);
    bSend.caption = "Send";
    bSend.font = kSansSerif;
    bSend.tabIndex = 1;

    static constexpr float kSatNumTops[12] = {460, 700, 940, 1190, 1425, 1660, 1900, 2140, 2380, 2620, 2860, 3105};
    for (std::size_t i = 0; i < 12; ++i) {
        const float row = 240.0f * static_cast<float>(i);

        Shape& bar = barSignalStrength[i];
        barSignalStrength.loaded[i] = true;
        place(bar, 4200, 490 + row, 1425, 140);
        bar.borderColor = rgb(0, 255, 0);
        bar.fillColor = rgb(0, 255, 0);
        bar.solidFill = true;

        Label& sig = lblSigStrength[i];
        lblSigStrength.loaded[i] = true;
        place(sig, 4800, 480 + row, 255, 255);
        sig.caption = "99";
        sig.foreColor = i == 0 ? rgb(255, 255, 255) : 0x8000000Eu;
        sig.alignment = Alignment::centre;
        sig.transparent = true;
        sig.font = Font{"MS Serif", 6.75f, true};
        sig.tabIndex = 15 + static_cast<int>(i);

        Label& num = lblSatNum[i];
        lblSatNum.loaded[i] = true;
        place(num, 3850, kSatNumTops[i], 255, 255);
        char caption[3];
        std::snprintf(caption, sizeof caption, "%02zu", i + 1);
        num.caption = caption;
        num.foreColor = rgb(0, 255, 0);
        num.alignment = Alignment::centre;
        num.transparent = true;
        num.font = kSansSerif;
        num.tabIndex = 3 + static_cast<int>(i);
    }

    // The keys carry their unlit look until start-up gives them their pictures.
    place(ibRight, 10920, 4800, 225, 330);
    ibRight.setPicture(picture("design/ibRight", 15, 22));
    place(ibDwn, 10560, 4995, 330, 150);
    ibDwn.setPicture(picture("design/ibDwn", 22, 10));
    place(ibUp, 10560, 4800, 330, 180);
    ibUp.setPicture(picture("design/ibUp", 22, 12));
    place(ibLeft, 10240, 4815, 210, 330);
    ibLeft.setPicture(picture("design/ibLeft", 14, 22));
    place(ibData, 7200, 4800, 525, 330);
    ibData.setPicture(picture("design/ibData", 35, 22));
    place(ibSatP, 7800, 4800, 525, 315);
    ibSatP.setPicture(picture("design/ibSatP", 35, 21));
    place(ibOnOff, 680, 5380, 975, 615);

    place(Image4, 120, 5180, 11475, 1065);
    Image4.setPicture(picture("panel_bottom_strip", 765, 71));

    fillButtonPictures(ilButtons);

    place(ibMap1, 6600, 4800, 525, 330);
    ibMap1.setPicture(picture("design/ibMap1", 35, 22));

    place(Image3, 6120, 120, 5475, 5055);
    Image3.setPicture(picture("panel_map_frame", 365, 337));

    place(imgAUTO, 920, 4260, 300, 120);
    imgAUTO.setPicture(picture("status/auto", 20, 8));
    place(imgNOFIX, 1240, 4260, 330, 120);
    imgNOFIX.setPicture(picture("status/no_fix", 22, 8));
    place(img3D, 1800, 4260, 150, 120);
    img3D.setPicture(picture("status/fix_3d", 10, 8));
    place(img2D, 1620, 4260, 150, 120);
    img2D.setPicture(picture("status/fix_2d", 10, 8));
    place(imgDGPSFix, 1980, 4260, 450, 120);
    imgDGPSFix.setPicture(picture("status/dgps_fix", 30, 8));
    place(imgGPSFIX, 2470, 4260, 390, 120);
    imgGPSFIX.setPicture(picture("status/gps_fix", 26, 8));

    place(Image1, 120, 120, 6000, 3495);
    Image1.setPicture(picture("panel_sky", 400, 233));
    place(Image2, 120, 3620, 6000, 1560);
    Image2.setPicture(picture("panel_readout", 400, 104));

    // Where each array's created elements go.
    auto describeArray = [](auto& array, ControlKind kind, const char* name, ZOrder& container) {
        array.kind = kind;
        array.name = name;
        array.container = &container;
    };
    describeArray(projSatellite, ControlKind::satellite, "projSatellite", pMapControls);
    describeArray(MDLong, ControlKind::matrixDisplay, "MDLong", windowControls);
    describeArray(MDLat, ControlKind::matrixDisplay, "MDLat", windowControls);
    describeArray(Satellite, ControlKind::satellite, "Satellite", windowControls);

    // Stacking, front to back, as the description lists the controls.
    auto add = [](ZOrder& z, ControlKind kind, const ControlBase& c, const char* name, int index = -1) {
        z.addAtBack(ControlRef{kind, &c, name, index});
    };
    add(windowControls, ControlKind::pushButton, bStop, "bStop");
    add(windowControls, ControlKind::pushButton, bStart, "bStart");
    add(windowControls, ControlKind::picturePanel, pMap, "pMap");
    add(pMapControls, ControlKind::textBox, tbIncoming, "tbIncoming");
    add(pMapControls, ControlKind::satellite, projSatellite[0], "projSatellite", 0);
    add(pMapControls, ControlKind::gpsPointer, GPSPointer1.box(), "GPSPointer1");
    add(pMapControls, ControlKind::picture, imgMap, "imgMap");
    add(windowControls, ControlKind::matrixDisplay, MDLong[0], "MDLong", 0);
    add(windowControls, ControlKind::matrixDisplay, MDLat[0], "MDLat", 0);
    add(windowControls, ControlKind::satellite, Satellite[0], "Satellite", 0);
    add(windowControls, ControlKind::frame, Frame3, "Frame3");
    add(frame3Controls, ControlKind::textBox, tbSend, "tbSend");
    add(frame3Controls, ControlKind::pushButton, bSend, "bSend");
    for (int i = 0; i < 12; ++i) {
        add(windowControls, ControlKind::shape, barSignalStrength[static_cast<std::size_t>(i)], "barSignalStrength", i);
    }
    for (int i = 0; i < 12; ++i) {
        add(windowControls, ControlKind::label, lblSigStrength[static_cast<std::size_t>(i)], "lblSigStrength", i);
    }
    for (int i = 0; i < 12; ++i) {
        add(windowControls, ControlKind::label, lblSatNum[static_cast<std::size_t>(i)], "lblSatNum", i);
    }
    add(windowControls, ControlKind::pictureButton, ibRight, "ibRight");
    add(windowControls, ControlKind::pictureButton, ibDwn, "ibDwn");
    add(windowControls, ControlKind::pictureButton, ibUp, "ibUp");
    add(windowControls, ControlKind::pictureButton, ibLeft, "ibLeft");
    add(windowControls, ControlKind::pictureButton, ibData, "ibData");
    add(windowControls, ControlKind::pictureButton, ibSatP, "ibSatP");
    add(windowControls, ControlKind::pictureButton, ibOnOff, "ibOnOff");
    add(windowControls, ControlKind::picture, Image4, "Image4");
    add(windowControls, ControlKind::pictureButton, ibMap1, "ibMap1");
    add(windowControls, ControlKind::picture, Image3, "Image3");
    add(windowControls, ControlKind::picture, imgAUTO, "imgAUTO");
    add(windowControls, ControlKind::picture, imgNOFIX, "imgNOFIX");
    add(windowControls, ControlKind::picture, img3D, "img3D");
    add(windowControls, ControlKind::picture, img2D, "img2D");
    add(windowControls, ControlKind::picture, imgDGPSFix, "imgDGPSFix");
    add(windowControls, ControlKind::picture, imgGPSFIX, "imgGPSFIX");
    add(windowControls, ControlKind::picture, Image1, "Image1");
    add(windowControls, ControlKind::picture, Image2, "Image2");
}

const ZOrder* mainForm::childrenOf(const ControlBase* container) const {
    if (container == &pMap) {
        return &pMapControls;
    }
    if (container == &Frame3) {
        return &frame3Controls;
    }
    return nullptr;
}

const ControlRef* mainForm::controlAt(float x_twips, float y_twips) const {
    const ZOrder* z = &windowControls;
    const ControlRef* hit = nullptr;
    while (z != nullptr) {
        const ControlRef* inner = nullptr;
        for (const ControlRef& ref : z->frontToBack()) {
            const ControlBase& c = *ref.control;
            if (c.visible && x_twips >= c.left && x_twips < c.left + c.width && y_twips >= c.top &&
                y_twips < c.top + c.height) {
                inner = &ref;
                break;
            }
        }
        if (inner == nullptr) {
            break;
        }
        hit = inner;
        x_twips -= inner->control->left;
        y_twips -= inner->control->top;
        z = childrenOf(inner->control);
    }
    return hit;
}
