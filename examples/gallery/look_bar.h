#pragma once

#include <QFrame>

class QComboBox;
class QLabel;

namespace gallery {

// The switches that drive the library's look managers, as a host application would, in
// one row made for the gallery window's title bar.
//
// - Mode: light or dark, set on both SkinManager (neutral scale 16 or 17) and
//   StyleManager (neutral type 0 or 1).
// - Base colour: one of the SkinManager families that have a scale, each paired with a
//   StyleManager base type of a like colour.
// - Font size: the StyleManager font-size types 1 .. 5.
// - Language: simplified Chinese or English, saved for the next start.
//
// At construction the switches take the managers' current state, and StyleManager is
// brought in line with the skin. Object names for the host sheets: "top_bar_",
// "switch_label_".
class LookBar : public QFrame {
    Q_OBJECT
public:
    explicit LookBar(QWidget* parent = nullptr);

    // Switches light or dark as the user would.
    void SetDark(bool dark);
    // Makes every text again, in the current language and font size.
    void RebuildTexts();

private:
    QComboBox* AddSwitch(QLabel** label);
    void SelectCurrentState();
    void ApplyColours();
    void ApplyFontSize();
    void ApplyLanguage();

    QLabel* mode_label_ = nullptr;
    QLabel* base_label_ = nullptr;
    QLabel* font_size_label_ = nullptr;
    QLabel* language_label_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* base_ = nullptr;
    QComboBox* font_size_ = nullptr;
    QComboBox* language_ = nullptr;
};

}  // namespace gallery
