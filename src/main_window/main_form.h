#pragma once

#include <cstdint>
#include <string>

#include "controls/gps_pointer.h"
#include "controls/matrix_display.h"
#include "controls/satellite.h"
#include "main_window/form_controls.h"
#include "main_window/form_layout.h"
#include "platform/form_services.h"
#include "platform/image_list.h"
#include "shared/global_vars.h"

/// The main window: its controls, its handlers and the shared state.
class mainForm {
public:
    /// programFolder is the folder that holds the program's file; the form
    /// reaches the platform only through services. The window's description
    /// is in place when the constructor returns.
    mainForm(FormServices services, std::string programFolder);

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

    // --- Serial link, framing, sentence interpreter, watchdog
    void bStart_Click();
    void bStop_Click();
    void bSend_Click();
    /// The serial control's event; acts on CommEvent 2 only.
    void MSComm1_OnComm();
    /// The open device failed or went away.
    void MSComm1_OnFailure(const CommFailure& failure);
    void parseNMEA(const std::string& sentence);
    void Timer1_Timer();

    // --- Position read-out and map
    void dispLatitude(const std::string& latitude);
    void dispLongitude(const std::string& longitude);
    void showMap(const std::string& fileName, int32_t left, int32_t top);
    void plotPosition(double lat, double lon, bool centerMap);
    /// The current map's record when a position can be plotted on it: a
    /// record, a loaded picture, edges the projection can use; else nothing.
    const MapInfo* plottableMap() const;

    // --- Signal list, sky plot, satellites on the map
    void dispSatStrength(int32_t satIndex, int32_t satNum, int32_t satStrength);
    void clearSignalBars();
    void clearSatellites();
    /// Leaves satAzi - 90 in the caller's satAzi.
    void dispsatellite(int32_t satIndex, int32_t satNum, int32_t satEle, int32_t& satAzi, int32_t satSig);
    /// satAzi is the azimuth less 90, as dispsatellite leaves it.
    void dispProjSat(int32_t satIndex, int32_t satNum, double latitude, double longitude, int32_t satEle,
                     int32_t satAzi, int32_t satSig);
    void setProjSat(int32_t satIndex, double latitude, double longitude);
    void hideProjSats();

    // --- Pages and picture buttons; keyboard shortcuts and the window drag.
    // Mouse handlers: Button and Shift as the platform gives them, X and Y
    // relative to the control, in twips; no key handler reads them.
    void ibMap1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ibMap1_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ibData_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ibData_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ibSatP_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ibSatP_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ibOnOff_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    /// Closes the port, lets queued events run, then unloads the window.
    void ibOnOff_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ibLeft_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ibLeft_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ibUp_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ibUp_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ibDwn_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ibDwn_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ibRight_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ibRight_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    /// KeyCode is the platform's virtual-key code.
    void Form_KeyDown(int16_t KeyCode, int16_t Shift);
    void Form_KeyUp(int16_t KeyCode, int16_t Shift);
    void Image4_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Image4_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Image4_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

    // --- Shared state
    GlobalVars vars;

    /// Appends one line to the raw-text box: "> " and the text, then CR LF.
    void writeMessage(const std::string& text);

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
    /// Gives a key the picture stored under pictureKey in ilButtons.
    void setKeyPicture(PictureButton& key, const std::string& pictureKey);

    FormServices m_services;
    std::string m_programFolder;
};
