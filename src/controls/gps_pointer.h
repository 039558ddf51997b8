#pragma once

#include <array>
#include <string_view>

#include "controls/control.h"
#include "controls/elements.h"

/// The blinking crosshair that marks the position on the map: twelve lines
/// in a 255 x 255-twip square, whatever size the container asks for. Its
/// size can be read, never written: resize keeps it.
class GPSPointer : private ControlBase {
public:
    using ControlBase::left;
    using ControlBase::top;
    using ControlBase::visible;

    float width() const { return ControlBase::width; }
    float height() const { return ControlBase::height; }

    /// The control as its container stacks and draws it.
    const ControlBase& box() const { return *this; }
    /// The control whose box() this is.
    static const GPSPointer& of(const ControlBase& box) { return static_cast<const GPSPointer&>(box); }

    static constexpr std::string_view ProgId = "Orbalin.GPSPointer";
    static constexpr float kSize_twips = 255.0f;
    static constexpr int32_t kBlinkInterval_ms = 300;
    static constexpr Colour kLineColour = 0x00FEFEFE;

    /// Created shown and still.
    GPSPointer();

    /// Blinks: one phase change every 300 ms, the first 300 ms from now.
    void AnimStart();
    /// Stops blinking; the lines keep the visibility they have now.
    void AnimStop();

    /// The container's way to size the control; the control keeps its own size.
    void resize(float width_twips, float height_twips);

    void Timer1_Timer();

    /// The control's own timer, whose interval the shell runs.
    const TimerElement& Timer1() const { return m_Timer1; }

    bool blinkOn() const { return m_blinkOn; }
    /// Line1 to Line12 at indices 0 to 11.
    const std::array<LineElement, 12>& lines() const { return m_lines; }

private:
    void UserControl_Initialize();
    void UserControl_Resize();
    void showLines(bool show);

    bool m_blinkOn = true;
    TimerElement m_Timer1;
    std::array<LineElement, 12> m_lines;
};
