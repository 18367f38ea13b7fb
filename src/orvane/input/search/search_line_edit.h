#pragma once

#include <orvane/input/line_edits/line_edit.h>
#include <orvane/orvane_export.h>

#include <QString>
#include <QTimer>

namespace orvane {

// A search field: a LineEdit showing left button 1 ("left_button_1_", the search icon
// from the style sheets) and the placeholder of the translation key "TRANS_SEARCH".
//
// It reports the text to search for through sgnTriggerSearch: on every change, or, with
// a trigger delay of 0 or more, once per burst of typing, that long after the last
// change and with the last text. A delay of 0 reports on the next turn of the event
// loop.
//
// Without a delay the report goes out from inside whatever changed the text (the edit's
// handling of a key, a paste or a drop, or a call that sets the text), and Qt goes on
// using the edit afterwards: a slot connected to sgnTriggerSearch must not delete the
// field or its window outright, but with deleteLater(). With a delay of 0 or more the
// report comes from a timer, and a slot may delete either.
class ORVANE_EXPORT SearchLineEdit : public LineEdit {
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    // Negative (the default): no delay. A burst already waiting keeps its delay.
    void SetTriggerDelayTimeMs(int delay_ms);

signals:
    void sgnTriggerSearch(const QString& text);

private slots:
    void OnInputTextChanged(const QString& text);
    void OnDelayTimerOut();

private:
    int trigger_delay_ms_ = -1;
    QTimer delay_timer_;
    QString pending_text_;
};

}  // namespace orvane
