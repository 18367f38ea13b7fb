#pragma once

#include <orvane/orvane_export.h>
#include <orvane/qml/quick_widget.h>

#include <QPointer>
#include <QString>

class QResizeEvent;

namespace orvane {

// The application's one confirmation dialog: a message of up to two lines with up to
// two buttons, drawn entirely by a QML scene.
//
// Resource loaded when the dialog is made: "qrc:/qml/dialog/CConfirmationDialogForQWidget.qml".
// showDialog writes its root properties "type" (int), "content1Text", "content2Text",
// "button1Text" and "button2Text" (strings; what the type and an empty text look like
// is the scene's business). The root's signalButton1Clicked() and
// signalButton2Clicked() each hide the dialog and then emit the dialog's signal of the
// same name. The dialog takes the root's implicit size and follows it.
//
// It centres on its reference widget once, in showDialog, with the size the texts give
// at that moment; a later change of size while it is shown leaves it where it is. So the
// scene's implicit size should follow its texts through bindings: positioners such as
// Column update theirs only at the next layout pass. Without a reference (or once it is destroyed) the
// window system places it. The reference's x() and y() are taken as they are, so it
// should be a top-level window.
//
// GetInstance makes the dialog on first use, without a parent. It is deleted when the
// application object is destroyed; a GetInstance under a later application object makes
// a new one, with no reference widget. A slot of the button signals must not delete it.
class ORVANE_EXPORT QmlConfirmationDialog : public QuickWidget {
    Q_OBJECT
public:
    static QmlConfirmationDialog* GetInstance();

    // Writes all five root properties (omitted texts as empty strings), centres on the
    // reference widget and shows the dialog.
    Q_INVOKABLE void showDialog(int type, QString content1_text = QString(),
                                QString content2_text = QString(), QString button1_text = QString(),
                                QString button2_text = QString());
    // Held as a guarded pointer; null for none.
    void setDefaultReferenceWidget(QWidget* widget);

signals:
    void signalButton1Clicked();
    void signalButton2Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnButton1Clicked();
    void OnButton2Clicked();

private:
    QmlConfirmationDialog();

    void adjustPosition();

    QPointer<QWidget> reference_widget_;
};

}  // namespace orvane
