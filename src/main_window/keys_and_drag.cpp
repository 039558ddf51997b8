#include <array>

#include "main_window/main_form.h"

namespace {

using MouseHandler = void (mainForm::*)(int16_t, int16_t, float, float);

struct Shortcut {
    int16_t keyCode;
    MouseHandler press;
    MouseHandler release;
};

// Virtual-key codes: the arrows, then the letters D, M, P and S.
constexpr std::array<Shortcut, 8> kShortcuts = {{
    {37, &mainForm::ibLeft_MouseDown, &mainForm::ibLeft_MouseUp},
    {38, &mainForm::ibUp_MouseDown, &mainForm::ibUp_MouseUp},
    {39, &mainForm::ibRight_MouseDown, &mainForm::ibRight_MouseUp},
    {40, &mainForm::ibDwn_MouseDown, &mainForm::ibDwn_MouseUp},
    {68, &mainForm::ibData_MouseDown, &mainForm::ibData_MouseUp},
    {77, &mainForm::ibMap1_MouseDown, &mainForm::ibMap1_MouseUp},
    {80, &mainForm::ibOnOff_MouseDown, &mainForm::ibOnOff_MouseUp},
    {83, &mainForm::ibSatP_MouseDown, &mainForm::ibSatP_MouseUp},
}};

const Shortcut* shortcutFor(int16_t keyCode) {
    for (const Shortcut& s : kShortcuts) {
        if (s.keyCode == keyCode) {
            return &s;
        }
    }
    return nullptr;
}

// A shortcut works its key as a left click at the key's corner would.
constexpr int16_t kLeftButton = 1;

}  // namespace

void mainForm::Form_KeyDown(int16_t KeyCode, int16_t) {
    if (const Shortcut* s = shortcutFor(KeyCode)) {
        (this->*s->press)(kLeftButton, 0, 0.0f, 0.0f);
    }
}

void mainForm::Form_KeyUp(int16_t KeyCode, int16_t) {
    if (const Shortcut* s = shortcutFor(KeyCode)) {
        (this->*s->release)(kLeftButton, 0, 0.0f, 0.0f);
    }
}

void mainForm::Image4_MouseDown(int16_t, int16_t, float X, float Y) {
    vars.dragX = X;
    vars.dragY = Y;
    vars.dragging = true;
}

// Each assignment moves the window at once: first down, then across, each
// from the position as it then is. Moving by the pointer's offset from the
// grab point brings the grab point back under the pointer.
void mainForm::Image4_MouseMove(int16_t, int16_t, float X, float Y) {
    if (!vars.dragging) {
        return;
    }
    WindowHost& window = m_services.window;
    window.Top(window.Top() + (Y - vars.dragY));
    window.Left(window.Left() + (X - vars.dragX));
}

void mainForm::Image4_MouseUp(int16_t, int16_t, float, float) { vars.dragging = false; }
