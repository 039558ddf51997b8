#pragma once

#include <QObject>

#include "platform/comm_control.h"

/// A serial control the window can listen to: it signals arrivals and the
/// failure of an open device, and the window turns each into a call of the
/// form's handler through its one entry point.
class ShellCommControl : public QObject, public CommControl {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    /// Characters have arrived; CommEvent is 2 while the handler runs.
    void received();
    /// The open device failed; the port is closed by now.
    void failed(const CommFailure& failure);
};
