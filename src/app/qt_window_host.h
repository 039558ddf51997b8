#pragma once

#include <functional>

#include "platform/window_host.h"

class QWidget;

/// The window as the form sees it. Unloading is handed to the window, which
/// closes once the handler running now has returned.
class QtWindowHost : public WindowHost {
public:
    QtWindowHost(QWidget& window, std::function<void()> requestUnload);

    int outerWidthPx() const override;
    int outerHeightPx() const override;
    int clientWidthPx() const override;
    int clientHeightPx() const override;
    float Left() const override;
    void Left(float twips) override;
    float Top() const override;
    void Top(float twips) override;
    void applyRegion(const std::vector<Point>& polygon) override;
    void processEvents() override;
    void unload() override;

private:
    QWidget& m_window;
    std::function<void()> m_requestUnload;
};
