#pragma once

#include <QString>
#include <QVector>

namespace orvane {

class QuickWidget;

// A signal of a dialog's QML root and the dialog's slot it drives, both as
// SIGNAL()/SLOT() signatures: the root's signals are only known by name.
struct RootSignalLink {
    const char* root_signal;
    const char* dialog_slot;
};

// Makes `dialog` a frameless, translucent, window-modal dialog that takes the size of
// its QML content, and loads `source` into it. Once the scene is ready each link is
// connected; a root without one of the signals leaves that link unconnected, and Qt
// reports it.
void SetUpQmlDialogScene(QuickWidget* dialog, const QString& source, const QVector<RootSignalLink>& links);

}  // namespace orvane
