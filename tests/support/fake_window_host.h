#pragma once

#include <functional>
#include <vector>

#include "platform/window_host.h"

/// A window of set sizes that records what the form asks of it.
class FakeWindowHost : public WindowHost {
public:
    int outerWidthPx() const override { return outerWidth; }
    int outerHeightPx() const override { return outerHeight; }
    int clientWidthPx() const override { return clientWidth; }
    int clientHeightPx() const override { return clientHeight; }
    float Left() const override { return left; }
    void Left(float twips) override {
        left = twips;
        moves.push_back('L');
    }
    float Top() const override { return top; }
    void Top(float twips) override {
        top = twips;
        moves.push_back('T');
    }
    void applyRegion(const std::vector<Point>& polygon) override {
        region = polygon;
        ++regionsApplied;
    }
    void processEvents() override {
        ++eventPasses;
        if (onProcessEvents) {
            onProcessEvents();
        }
    }
    void unload() override { ++unloads; }

    // Frameless at the design size, as the program's window is.
    int outerWidth = 784, outerHeight = 473, clientWidth = 784, clientHeight = 473;
    float left = 0.0f, top = 0.0f;

    std::vector<char> moves;  // 'T' and 'L' in the order they were set
    std::vector<Point> region;
    int regionsApplied = 0;
    int eventPasses = 0;
    std::function<void()> onProcessEvents;  // what runs during a pass
    int unloads = 0;
};
