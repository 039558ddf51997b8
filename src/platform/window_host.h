#pragma once

#include <vector>

#include "platform/point.h"

/// What the window itself offers the form.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    /// Size in pixels with the frame, and of the client area.
    virtual int outerWidthPx() const = 0;
    virtual int outerHeightPx() const = 0;
    virtual int clientWidthPx() const = 0;
    virtual int clientHeightPx() const = 0;

    /// The window's position on the screen, in twips.
    virtual float Left() const = 0;
    virtual void Left(float twips) = 0;
    virtual float Top() const = 0;
    virtual void Top(float twips) = 0;

    /// Cuts the window to the polygon (window coordinates in pixels, winding
    /// fill); the polygon closes by itself from its last point to its first.
    virtual void applyRegion(const std::vector<Point>& polygon) = 0;

    /// Runs the events already queued, then returns.
    virtual void processEvents() = 0;

    /// Unloads the window, which ends the program once the handler running
    /// now has returned.
    virtual void unload() = 0;
};
