#pragma once

#include <orvane/orvane_export.h>
#include <orvane/qml/quick_widget.h>

#include <QPointer>
#include <QString>

class QQuickItem;
class QResizeEvent;

namespace orvane {

// A frameless dialog whose whole look is a QML scene: a frame from the host's
// resources, into which showDialog loads a content file.
//
// Resource loaded at construction: "qrc:/qml_components/dialog/CDialogForQWidget.qml".
// Its root provides the string property "contentSource" (the content to load), the
// property "contentItem" (the loaded content, a QQuickItem), implicitWidth and
// implicitHeight (the dialog takes that size and follows it), and the signals
// signalButton1Clicked(), signalButton2Clicked() and signalCloseButtonClicked(). Each of
// these hides the dialog and then emits the dialog's signal of the same name. A
// relative content source is resolved against the frame file.
//
// The dialog is window-modal. Every QmlDialog centres on the one default reference
// widget in showDialog, and again whenever its size changes; with none (or once it is destroyed) the
// window system places the dialog and it is not moved. The reference's x() and y() are
// taken as they are, so it should be a top-level window. showDialog reuses the loaded
// frame. A slot of the button signals that wants to delete the dialog must use
// deleteLater(): the signal comes from inside the dialog's own scene.
class ORVANE_EXPORT QmlDialog : public QuickWidget {
    Q_OBJECT
public:
    explicit QmlDialog(QWidget* parent = nullptr);

    // Loads `content_source` into the frame, takes the content's size and shows the
    // dialog.
    Q_INVOKABLE void showDialog(QString content_source);
    // The loaded content; null before showDialog, or when the frame provides none.
    QQuickItem* GetContentItem();

    // The widget every QmlDialog centres on; null for none. Held as a guarded pointer.
    static void setDefaultReferenceWidget(QWidget* widget);

signals:
    void signalButton1Clicked();
    void signalButton2Clicked();
    void signalCloseButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnButton1Clicked();
    void OnButton2Clicked();
    void OnCloseButtonClicked();

private:
    void adjustPosition();

    static QPointer<QWidget> default_reference_widget_;
};

}  // namespace orvane
