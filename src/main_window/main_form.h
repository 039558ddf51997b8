#pragma once

#include <string>

#include "controls/gps_pointer.h"
#include "controls/matrix_display.h"
#include "controls/satellite.h"
#include "main_window/form_controls.h"
#include "main_window/form_layout.h"
#include "platform/image_list.h"
#include "shared/global_vars.h"

/// The main window: its controls, its handlers and the shared state.
class mainForm {
public:
    /// programFolder is the folder that holds the program's file. The
    /// window's description is in place when the constructor returns.
    explicit mainForm(std::string programFolder);

    mainForm(const mainForm&) = delete;
    mainForm& operator=(const mainForm&) = delete;

    // --- Start-up
    void Form_Load();

    // --- Configuration file and map index
    std::string programFolder() const { return m_programFolder; }
    std::string mapFolder() const;
    std::string mapIndexPath() const;
    std::string configFilePath() const;
    void readMapIndex();
    void readConfigFile();

    // --- Shared state
    GlobalVars vars;

    // --- The window itself
    std::string Caption = "Orbalin";
    float clientWidth_twips = 11760.0f;
    float clientHeight_twips = 7095.0f;
    Font font{"MS Serif", 6.75f, false};
    Picture formPicture;  // the skin mask, drawn from the client area's top left
    bool KeyPreview = false;

    // --- Controls, in the order of the window's description (front to back)
    PushButton bStop;
    PushButton bStart;
    Timer Timer1;
    PicturePanel pMap;
    TextBox tbIncoming;                        // inside pMap
    ControlArray<::Satellite, 12> projSatellite;  // inside pMap
    GPSPointer GPSPointer1;                    // inside pMap
    PictureControl imgMap;                     // inside pMap
    ControlArray<MatrixDisplay, 11> MDLong;
    ControlArray<MatrixDisplay, 10> MDLat;
    ControlArray<::Satellite, 12> Satellite;
    Frame Frame3;
    TextBox tbSend;                            // inside Frame3
    PushButton bSend;                          // inside Frame3
    ControlArray<Shape, 12> barSignalStrength;
    ControlArray<Label, 12> lblSigStrength;
    ControlArray<Label, 12> lblSatNum;
    PictureButton ibRight;
    PictureButton ibDwn;
    PictureButton ibUp;
    PictureButton ibLeft;
    PictureButton ibData;
    PictureButton ibSatP;
    PictureButton ibOnOff;
    PictureControl Image4;
    ImageList ilButtons;
    PictureButton ibMap1;
    PictureControl Image3;
    PictureControl imgAUTO;
    PictureControl imgNOFIX;
    PictureControl img3D;
    PictureControl img2D;
    PictureControl imgDGPSFix;
    PictureControl imgGPSFIX;
    PictureControl Image1;
    PictureControl Image2;

    // --- Stacking: the window's own controls, and those of the two containers
    ZOrder windowControls;
    ZOrder pMapControls;
    ZOrder frame3Controls;

    /// The controls a container holds, or nothing for a control that holds none.
    const ZOrder* childrenOf(const ControlBase* container) const;

    /// The front-most visible control under a point of the client area, in
    /// twips; a container is given only where none of its children is hit.
    const ControlRef* controlAt(float x_twips, float y_twips) const;

private:
    void describeWindow();

    std::string m_programFolder;
};
