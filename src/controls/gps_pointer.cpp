#include "controls/gps_pointer.h"

GPSPointer::GPSPointer()
    : m_lines{{
          {45, 45, 105, 45, kLineColour, true},     // Line1: top-left bracket, top stroke
          {45, 45, 45, 105, kLineColour, true},     // Line2: top-left bracket, left stroke
          {45, 150, 45, 195, kLineColour, true},    // Line3: bottom-left bracket, left stroke
          {45, 195, 105, 195, kLineColour, true},   // Line4: bottom-left bracket, bottom stroke
          {150, 195, 210, 195, kLineColour, true},  // Line5: bottom-right bracket, bottom stroke
          {195, 150, 195, 210, kLineColour, true},  // Line6: bottom-right bracket, right stroke
          {195, 45, 195, 105, kLineColour, true},   // Line7: top-right bracket, right stroke
          {150, 45, 195, 45, kLineColour, true},    // Line8: top-right bracket, top stroke
          {120, 0, 120, 90, kLineColour, true},     // Line9: upper arm
          {120, 165, 120, 255, kLineColour, true},  // Line10: lower arm
          {0, 120, 90, 120, kLineColour, true},     // Line11: left arm
          {165, 120, 255, 120, kLineColour, true},  // Line12: right arm
      }} {
    UserControl_Initialize();
}

void GPSPointer::UserControl_Initialize() {
    ControlBase::width = kSize_twips;
    ControlBase::height = kSize_twips;
    m_blinkOn = true;
    showLines(m_blinkOn);
}

void GPSPointer::resize(float width_twips, float height_twips) {
    ControlBase::width = width_twips;
    ControlBase::height = height_twips;
    UserControl_Resize();
}

void GPSPointer::UserControl_Resize() {
    ControlBase::width = kSize_twips;
    ControlBase::height = kSize_twips;
}

void GPSPointer::AnimStart() { m_Timer1.interval_ms = kBlinkInterval_ms; }

void GPSPointer::AnimStop() { m_Timer1.interval_ms = 0; }

void GPSPointer::Timer1_Timer() {
    m_blinkOn = !m_blinkOn;
    showLines(m_blinkOn);
}

void GPSPointer::showLines(bool show) {
    for (LineElement& line : m_lines) {
        line.Visible = show;
    }
}
