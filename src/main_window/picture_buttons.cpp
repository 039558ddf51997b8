#include <string>

#include "main_window/main_form.h"

// The picture buttons: a press shows the key's pressed picture, the release
// its lit or unlit one and carries out the key's action. No handler reads
// the mouse button, the modifiers or the pointer.

void mainForm::setKeyPicture(PictureButton& key, const std::string& pictureKey) {
    key.setPicture(ilButtons.byKey(pictureKey).value());
}

void mainForm::ibMap1_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibMap1, "MapDwn"); }

void mainForm::ibMap1_MouseUp(int16_t, int16_t, float, float) {
    vars.curPage = 0;
    tbIncoming.visible = false;
    imgMap.visible = true;
    setKeyPicture(ibMap1, "MapOn");
    setKeyPicture(ibData, "DataOff");
    setKeyPicture(ibSatP, vars.showSatProj ? "SatPOn" : "SatPOff");
}

void mainForm::ibData_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibData, "DataDwn"); }

void mainForm::ibData_MouseUp(int16_t, int16_t, float, float) {
    vars.curPage = 1;
    tbIncoming.visible = true;
    imgMap.visible = false;
    setKeyPicture(ibMap1, "MapOff");
    setKeyPicture(ibData, "DataOn");
    setKeyPicture(ibSatP, "SatPOff");
}

void mainForm::ibSatP_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibSatP, "SatPDwn"); }

// The toggle changes on the map page only. Switching it on draws nothing:
// the discs come with the next $GPGSV.
void mainForm::ibSatP_MouseUp(int16_t, int16_t, float, float) {
    if (vars.curPage != 0) {
        setKeyPicture(ibSatP, "SatPOff");
    } else if (vars.showSatProj) {
        vars.showSatProj = false;
        hideProjSats();
        setKeyPicture(ibSatP, "SatPOff");
    } else {
        vars.showSatProj = true;
        setKeyPicture(ibSatP, "SatPOn");
    }
}

void mainForm::ibOnOff_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibOnOff, "PowerDwn"); }

void mainForm::ibOnOff_MouseUp(int16_t, int16_t, float, float) {
    setKeyPicture(ibOnOff, "PowerOn");
    bStop_Click();
    m_services.window.processEvents();
    m_services.window.unload();
}

// The arrow keys only change their own pictures; once pressed they stay lit.
void mainForm::ibLeft_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibLeft, "LeftDwn"); }
void mainForm::ibLeft_MouseUp(int16_t, int16_t, float, float) { setKeyPicture(ibLeft, "LeftOn"); }
void mainForm::ibUp_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibUp, "UpDwn"); }
void mainForm::ibUp_MouseUp(int16_t, int16_t, float, float) { setKeyPicture(ibUp, "UpOn"); }
void mainForm::ibDwn_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibDwn, "DwnDwn"); }
void mainForm::ibDwn_MouseUp(int16_t, int16_t, float, float) { setKeyPicture(ibDwn, "DwnOn"); }
void mainForm::ibRight_MouseDown(int16_t, int16_t, float, float) { setKeyPicture(ibRight, "RightDwn"); }
void mainForm::ibRight_MouseUp(int16_t, int16_t, float, float) { setKeyPicture(ibRight, "RightOn"); }
