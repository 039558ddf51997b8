#include "orbalin_window.h"

namespace {
constexpr int kClientWidthPx = 784;
constexpr int kClientHeightPx = 473;
}  // namespace

OrbalinWindow::OrbalinWindow(const QString& programFolder, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<mainForm>(programFolder.toStdString())) {
    setWindowTitle(QStringLiteral("Orbalin"));
    setFixedSize(kClientWidthPx, kClientHeightPx);
    m_form->Form_Load();
}
