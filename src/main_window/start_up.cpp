#include <cstddef>
#include <initializer_list>
#include <string>

#include "main_window/main_form.h"
#include "position_map/map_projection.h"
#include "shared/global_funcs.h"
#include "skin/skin_funcs.h"

using GlobalFuncs::toInt32;

// The program starts here: the designed window becomes the running one.
// Everything is laid out from the four panel pictures, which stay put.
void mainForm::Form_Load() {
    KeyPreview = true;

    // The program and map folders are read where they are used.

    vars.showSatProj = false;
    vars.curPage = 0;

    vars.skyCenterX = toInt32(Image1.left + 1870.0f);
    vars.skyCenterY = toInt32(Image1.top + 1750.0f);
    vars.skyRadius = 1350;

    pMap.left = Image3.left + 220.0f;
    pMap.top = Image3.top + 500.0f;
    pMap.height = 4080.0f;
    pMap.width = 5055.0f;

    tbIncoming.left = 0.0f;
    tbIncoming.top = 0.0f;
    tbIncoming.height = pMap.height;
    tbIncoming.width = pMap.width;
    tbIncoming.backColor = rgb(0, 0, 0);

    imgMap.left = 0.0f;
    imgMap.top = 0.0f;
    imgMap.height = pMap.height;
    imgMap.width = pMap.width;

    // The page keys move sideways only.
    ibMap1.left = Image3.left + 480.0f;
    ibData.left = ibMap1.left + 540.0f;
    ibSatP.left = ibData.left + 540.0f;

    // The arrow pad, from the keys' designed sizes; only the keyboard reaches it.
    ibLeft.top = Image3.top + 4700.0f;
    ibLeft.left = Image3.left + 4200.0f;
    ibUp.top = ibLeft.top - 20.0f;
    ibUp.left = ibLeft.left + ibLeft.width;
    ibDwn.top = ibUp.top + ibUp.height;
    ibDwn.left = ibUp.left;
    ibRight.top = ibLeft.top;
    ibRight.left = ibUp.left + ibUp.width;
    ibLeft.visible = false;
    ibUp.visible = false;
    ibDwn.visible = false;
    ibRight.visible = false;

    ibOnOff.top = Image4.top + 200.0f;
    ibOnOff.left = Image4.left + 560.0f;

    setKeyPicture(ibMap1, "MapOn");
    setKeyPicture(ibData, "DataOff");
    setKeyPicture(ibSatP, "SatPOff");
    setKeyPicture(ibOnOff, "PowerOn");
    setKeyPicture(ibLeft, "LeftOff");
    setKeyPicture(ibUp, "UpOff");
    setKeyPicture(ibDwn, "DwnOff");
    setKeyPicture(ibRight, "RightOff");

    // The fix icons: only the no-fix icon shows.
    const struct {
        PictureControl& icon;
        float dx;
        bool visible;
    } icons[] = {
        {imgAUTO, 800.0f, false},     {imgGPSFIX, 2350.0f, false}, {imgDGPSFix, 1860.0f, false},
        {img2D, 1500.0f, false},      {img3D, 1680.0f, false},     {imgNOFIX, 1120.0f, true},
    };
    for (const auto& i : icons) {
        i.icon.top = Image2.top + 540.0f;
        i.icon.left = Image2.left + i.dx;
        i.icon.visible = i.visible;
    }

    vars.maxBarWidth = toInt32(barSignalStrength[0].width);

    for (std::size_t i = 1; i < Satellite.size(); ++i) {
        Satellite.Load(i);
        Satellite[i].visible = false;
        windowControls.bringToFront(&Satellite[i]);
    }

    clearSignalBars();

    for (std::size_t i = 1; i < projSatellite.size(); ++i) {
        projSatellite.Load(i);
        projSatellite[i].visible = false;
        pMapControls.bringToFront(&projSatellite[i]);
    }

    // The position cells: two rows, 255 twips apart, all blank.
    MDLat[0].left = Image2.left + 240.0f;
    MDLat[0].top = Image2.top + 700.0f;
    windowControls.bringToFront(&MDLat[0]);
    MDLat[0].value("");
    MDLong[0].left = Image2.left + 3000.0f;
    MDLong[0].top = Image2.top + 700.0f;
    windowControls.bringToFront(&MDLong[0]);
    MDLong[0].value("");
    auto createCells = [this](auto& cells) {
        for (std::size_t i = 1; i < cells.size(); ++i) {
            cells.Load(i);
            cells[i].left = cells[i - 1].left + 255.0f;
            windowControls.bringToFront(&cells[i]);
            cells[i].visible = true;
            cells[i].value("");
        }
    };
    createCells(MDLat);
    createCells(MDLong);

    readMapIndex();
    readConfigFile();

    // With no map record there is no map to show: nothing reads a record
    // that is not there.
    vars.curMap = 1;
    const MapInfo* first = currentMap(vars);
    showMap(first != nullptr ? first->fileName : std::string(), 0, 0);

    GPSPointer1.visible = false;

    windowControls.sendToBack(&Image1);
    windowControls.sendToBack(&Image2);
    pMapControls.bringToFront(&tbIncoming);

    tbIncoming.setText("> No incoming data. Please make sure your GPS receiver is connected.\r\n");
    // What the readers left out and what kept the map from being shown,
    // where the user sees it.
    for (const std::string* line : {&vars.mapIndexNote, &vars.configNote, &vars.mapProblem}) {
        if (!line->empty()) {
            writeMessage(*line);
        }
    }

    SkinFuncs::applyFormSkin(m_services.window, *m_services.pictures.readPixels(formPicture));

    Timer1.interval_ms = 1000;

    bStart_Click();
}
