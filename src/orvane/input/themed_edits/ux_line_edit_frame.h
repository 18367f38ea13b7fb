#pragma once

#include <orvane/orvane_export.h>

#include <QFont>
#include <QFrame>
#include <QString>

#include <memory>

class QEvent;
class QLineEdit;

namespace orvane {

class UxLabel;

// The single-line text field of the themed design set: in one row, an optional left
// icon, a frameless QLineEdit, an optional word counter ("typed/maximum") and a clear
// button shown while there is text and the frame is enabled. Nothing inside the library
// builds one; it is for the host.
//
// Heights. A HeightType preset sets the icon size, the fonts, the clear icon and the top
// and bottom margins. The edit is as high as the style manager's line height for its
// font, and the frame as the edit plus both margins: 36 pixels (edit 20) for HeightLarge
// at the default font-size type. With SetFontSizeChangeAware(true) the fonts, the icons
// and these heights follow the font-size type, queued.
//
// Length. SetMaxLength() is the line edit's own maximum length, but a character outside
// the basic plane that the limit would split goes whole: the line edit carries a
// validator that drops the half QLineEdit's cut leaves, whether typed, pasted or set.
// Such a mend sets the text anew, which also empties the line edit's undo history. A
// validator of the host's own replaces it.
//
// States for style sheets, on the frame, as "true" or "false": "uTextEmpty",
// "uEnabled", "uFocus" and "uHover". Each is absent until its first update and written
// (followed by a re-polish of the frame and its children) only when it is missing or
// changes, so typing a second character or a repeated enter costs nothing. "uHover" is
// never "true" while the frame is disabled, and is read again on every enabled change.
//
// Object names: "UxLineEditFrame" (unless the frame has a name), "main_layout_",
// "left_icon_label_", "line_edit_", "word_count_label_", "clear_button_" and the clear
// button's icon label "icon_". The library ships no sheet and no icons for it: give the
// clear button its picture through "#clear_button_ #icon_" (qproperty-iconPath) and the
// left icon through SetLeftIconPath.
//
// Focus follows clicks: a press anywhere in the frame (on the icon or the counter too)
// gives the line edit the focus, a press anywhere else takes it away, while the frame is
// visible and enabled. "uFocus" follows the line edit's focus in and out events, so
// focus by the keyboard shows too.
//
// Lifetime. A slot of the clear button's click may delete the frame, and so may a nested
// event loop run from a slot of the line edit; the frame touches nothing of itself once
// it has moved the focus. Delete it from a focus change itself (QApplication's
// focusChanged, the line edit's editingFinished) only with deleteLater: Qt goes on using
// the line edit after those signals.
class ORVANE_EXPORT UxLineEditFrame : public QFrame {
    Q_OBJECT
public:
    //                  left icon  edit   counter  clear icon  top/bottom margin
    // HeightLarge       16 x 16   14 px   12 px    16 x 16     8
    // HeightMedium      14 x 14   14 px   12 px    14 x 14     6
    // HeightSmall       14 x 14   14 px   12 px    14 x 14     4
    // HeightExtraSmall  12 x 12   12 px   10 px    12 x 12     4
    // Any other value is stored and applies no preset; the heights are worked out again.
    enum HeightType : int {
        HeightLarge = 0,
        HeightMedium = 1,
        HeightSmall = 2,
        HeightExtraSmall = 3,
    };
    Q_ENUM(HeightType)

    explicit UxLineEditFrame(QWidget* parent = nullptr);
    ~UxLineEditFrame() override;

    void SetHeightType(HeightType height_type);
    // The edit's font, the icons and the counter follow the font-size type, queued, or
    // stop following it; the current type is applied at once either way.
    void SetFontSizeChangeAware(bool aware);
    // Also shows the counter. Until it is called the counter reads "n/32767".
    void SetMaxLength(int max_length);
    void SetWordCountVisible(bool visible);
    void SetLeftIconPath(const QString& path);
    void SetLeftIconVisible(bool visible);
    void SetPlaceholderText(const QString& text);
    void SetText(const QString& text);
    QString GetText();
    QLineEdit* GetLineEdit();
    UxLabel* GetLeftIconLabel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnFontSizeChanged();
    void OnTextChanged();
    void OnClearButtonClicked();

private:
    struct Form;

    void SetUpForm();
    void UpdateWordNumber();
    void UpdateClearButtonVisible();

    std::unique_ptr<Form> ui_;
    bool font_size_aware_ = false;
    HeightType height_type_ = HeightLarge;
    QFont line_edit_font_;
};

}  // namespace orvane
