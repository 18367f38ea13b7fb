/*
 * Fits sample content to a widget whose type is known only at run time. Fill tries the widget
 * against a list of types through FillAs, and the first type that matches fills it with the sample
 * texts, models and labels built by the small helpers at the top. HostRelayout uses the same cast
 * to repeat the layout call that two of the tab types need after each resize. LayoutRows goes the
 * other way and builds its widget already filled. Fill is meant to run once for a widget, since
 * several of its entries append to what is there.
 */
#pragma once

// What a host puts into each widget of the table before it shows it (tabs, rows, texts,
// chips, menu rows, pages, a scroll container's laid-out items), and a layout that a host
// fills itself: a flow layout with items. Empty, most widgets never run
// the code that sizes them by their content.
#include "stress/widget_table.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextEdit>

namespace widget_table {

// An inline variable, so every source file that includes this header shares one string.
inline const QString kHostText = QStringLiteral("A text that a host gives, long enough to be cut or to wrap");
constexpr int kTabs = 6;
// Used for list rows, menu rows, chips and laid-out items alike, and also as the number the badges
// show.
constexpr int kContentRows = 5;
constexpr QSize kItemSize(120, 40);

// Counts from zero: Numbered(0) gives "Entry number 0", and the last of five rows reads "Entry
// number 4".
inline QString Numbered(int i)
{
    return QStringLiteral("Entry number %1").arg(i);
}

// The model belongs to `parent` and is deleted with it, while the model owns the items appended to
// it. The result has one column and five rows.
inline QStandardItemModel* FilledModel(QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (int i = 0; i < kContentRows; ++i) model->appendRow(new QStandardItem(Numbered(i)));
    return model;
}

// Pairs of id and text, with the id equal to the row's index: {0, "Entry number 0"} up to {4,
// "Entry number 4"}. The ids are distinct, so none collides when the pairs are used as keys.
inline QList<QPair<int, QString>> Choices()
{
    QList<QPair<int, QString>> choices;
    for (int i = 0; i < kContentRows; ++i) choices.append({i, Numbered(i)});
    return choices;
}

// The label has no parent yet, so the caller must hand it to something that takes it over.
inline QLabel* Item(int i)
{
    auto* label = new QLabel(Numbered(i));
    // The minimum keeps a layout from squeezing the label to fit: five of them side by side need
    // at least 5 x 120 = 600 pixels, before any spacing.
    label->setMinimumSize(kItemSize);
    return label;
}

// Calls `fill` when `widget` is a `T`, and says whether it was.
template <typename T, typename Fill>
bool FillAs(QWidget* widget, Fill fill)
{
    // Null when `widget` is not a `T` or a class derived from it, and also when `widget` itself is
    // null, so `fill` never gets a null pointer.
    auto* typed = qobject_cast<T*>(widget);
    if (typed) fill(typed);
    // The pointer turns into true or false here. It reports the type match only: a `fill` that
    // decides to change nothing still counts as a match.
    return typed;
}

// The content a host gives `widget`; the most derived kinds first.
inline void Fill(QWidget* widget)
{
    // The || operators run from left to right and stop at the first match, so one entry at most
    // fills the widget. An entry for a class derived from a listed one must stand above it, or the
    // base's entry takes the widget first. A widget that matches nothing is left as it is, and the
    // final result is dropped.
    FillAs<ScrollTabBarWithMenu>(widget,
                                 [](auto* w) {
                                     for (int i = 0; i < kTabs; ++i) w->AddTab(Numbered(i));
                                     // Once after the loop, so that the layout is worked out with
                                     // all the tabs in place.
                                     w->UpdateTabLayout();
                                 }) ||
        FillAs<TabBarFrame>(widget,
                            [](auto* w) {
                                for (int i = 0; i < kTabs; ++i) w->AddTab(Numbered(i));
                            }) ||
        FillAs<TabFrame>(widget,
                         [](auto* w) {
                             for (int i = 0; i < kTabs; ++i) w->AddTab(Numbered(i), new QLabel(kHostText));
                             w->UpdateTabLayout();
                         }) ||
        FillAs<UxTabBar>(widget,
                         [](auto* w) {
                             QFont font;
                             // A size in pixels does not vary with the screen's resolution, as one
                             // in points would.
                             font.setPixelSize(14);
                             for (int i = 0; i < kTabs; ++i)
                                 w->AddTab({font, Numbered(i), QSize(), QString()});
                         }) ||
        FillAs<SwitchTabBar>(widget,
                             [](auto* w) {
                                 // Three texts instead of kTabs, given in one list.
                                 w->updateTabStringList({Numbered(0), Numbered(1), Numbered(2)});
                             }) ||
        FillAs<QTabWidget>(widget,
                           [](auto* w) {
                               // QTabWidget takes ownership of each page, so the labels need no
                               // parent here.
                               for (int i = 0; i < kTabs; ++i) w->addTab(new QLabel(kHostText), Numbered(i));
                           }) ||
        FillAs<ScrollContentWidget>(widget,
                                    [](auto* w) {
                                        for (int i = 0; i < kContentRows; ++i) w->AddWidget(Item(i));
                                    }) ||
        FillAs<SearchBlockLineEdit>(widget,
                                    [](auto* w) {
                                        for (int i = 0; i < kContentRows; ++i)
                                            w->AppendBlock(Numbered(i), QString());
                                    }) ||
        FillAs<SearchBlockView>(widget,
                                [](auto* w) {
                                    for (int i = 0; i < kContentRows; ++i)
                                        w->AppendBlock(Numbered(i), QString());
                                }) ||
        FillAs<ComboLineEdit>(widget,
                              [](auto* w) {
                                  ComboLineEditPopup::ComboLineEditParam param;
                                  for (const auto& choice : Choices())
                                      param.items.insert(choice.first, choice.second);
                                  w->InitComboLineEdit(param);
                              }) ||
        FillAs<DoubleLineItemComboLineEdit>(
            widget,
            [](auto* w) {
                DoubleLineItemComboPopup::DoubleLineItemParam param;
                // Each entry pairs the short numbered text with the long one, so the two lines of
                // a row differ in length.
                for (const auto& choice : Choices())
                    param.items.insert(choice.first, {choice.second, kHostText});
                w->InitComboLineEdit(param);
            }) ||
        FillAs<Select>(widget, [](auto* w) { w->SetItemList(Choices()); }) ||
        FillAs<UxSelectorButton>(widget, [](auto* w) { w->SetItemList(Choices()); }) ||
        FillAs<SortFilterListViewPopup>(
            widget,
            [](auto* w) {
                // The rows go into the model the popup already has; none is set in its place.
                for (int i = 0; i < kContentRows; ++i)
                    w->GetSourceModel()->appendRow(new QStandardItem(Numbered(i)));
            }) ||
        FillAs<ListViewPopup>(widget,
                              [](auto* w) {
                                  // The return leaves only this lambda. FillAs still answers true,
                                  // so the entries below are not tried for a popup that already
                                  // has rows.
                                  if (w->GetModel()->rowCount() > 0)
                                      return;  // the language selector fills its own
                                  for (int i = 0; i < kContentRows; ++i)
                                      w->GetModel()->appendRow(new QStandardItem(Numbered(i)));
                              }) ||
        FillAs<UxListViewPopup>(widget, [](auto* w) { w->SetModel(FilledModel(w)); }) ||
        FillAs<QAbstractItemView>(widget,
                                  [](auto* w) {
                                      // The null check must come first, as a view may have no
                                      // model at all. A model that has rows is kept. The new one
                                      // is parented to the view because setModel does not take
                                      // ownership.
                                      if (!w->model() || w->model()->rowCount() == 0)
                                          w->setModel(FilledModel(w));
                                  }) ||
        FillAs<Menu>(widget,
                     [](auto* w) {
                         for (int i = 0; i < kContentRows; ++i) {
                             auto* row = new MenuItem;
                             row->SetText(Numbered(i));
                             w->AddItem(row);
                         }
                     }) ||
        FillAs<UxMenu>(widget,
                       [](auto* w) {
                           for (int i = 0; i < kContentRows; ++i) {
                               auto* row = new UxMenuItem;
                               // The ids run from 0 to 4, so each row can be told from the others.
                               row->SetId(i);
                               row->SetText(Numbered(i));
                               w->AddItem(row);
                           }
                       }) ||
        FillAs<Popup>(widget,
                      [](auto* w) {
                          // The popups derived from it bring their own content.
                          if (w->metaObject() == &Popup::staticMetaObject)
                              w->SetContentWidget(new QLabel(kHostText));
                      }) ||
        FillAs<Badge>(widget,
                      [](auto* w) {
                          Badge::UiParams params;
                          // The number is set together with the type that goes with it, and both
                          // reach the badge in one call.
                          params.type = Badge::TypeNumber;
                          params.number = kContentRows;
                          w->SetUiParams(params);
                      }) ||
        FillAs<QRWidget>(widget,
                         [](auto* w) {
                             QRWidget::Params params;
                             params.text = kHostText;
                             w->SetParams(params);
                         }) ||
        FillAs<UxBadge>(widget, [](auto* w) { w->SetNumber(kContentRows); }) ||
        FillAs<MenuItem>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<UxMenuItem>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<UxInformationDialog>(widget,
                                    [](auto* w) {
                                        // Both texts are set here because the chain stops at this
                                        // match: the window and dialog entries below, which set
                                        // only a title, do not run for this widget.
                                        w->SetTitleText(kHostText);
                                        w->SetContentText(kHostText);
                                    }) ||
        FillAs<UxWindow>(widget, [](auto* w) { w->SetTitleText(kHostText); }) ||
        FillAs<ModalBasic>(widget, [](auto* w) { w->SetTitleText(kHostText); }) ||
        FillAs<Dialog>(widget, [](auto* w) { w->SetTitle(kHostText); }) ||
        FillAs<ImageViewerToast>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<UxDropDownButton>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<UxButton>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<IconTextButton>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<Button>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<QAbstractButton>(widget, [](auto* w) { w->setText(kHostText); }) ||
        FillAs<MultiLineElideLabel>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<Label>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<QLabel>(widget, [](auto* w) { w->setText(kHostText); }) ||
        FillAs<UxLineEditFrame>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<UxTextEditFrame>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<LineEditWithButton>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<LineEdit>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<TextBrowser>(widget, [](auto* w) { w->SetText(kHostText); }) ||
        FillAs<QTextEdit>(widget, [](auto* w) { w->setPlainText(kHostText); });
}

// What a host does after each change of the widget's size: the tab strips do not watch
// their own width and are told.
inline void HostRelayout(QWidget* widget)
{
    // The same two types for which Fill ends with UpdateTabLayout. For other widgets both casts
    // fail and nothing happens, so it can be called on any row's widget.
    FillAs<ScrollTabBarWithMenu>(widget, [](auto* w) { w->UpdateTabLayout(); }) ||
        FillAs<TabFrame>(widget, [](auto* w) { w->UpdateTabLayout(); });
}

// The layouts a host fills itself, each in a widget of its own, as rows beside the table's.
inline QVector<Row> LayoutRows()
{
    return {
        {"UXFlowLayout with items",
         [](QWidget* parent) -> QWidget* {
             // A layout is not a widget and cannot be a row by itself, so a plain QWidget made
             // under the given parent carries it and is what the row returns.
             auto* holder = new QWidget(parent);
             auto* flow = new UXFlowLayout(holder);
             // The items have to be added here, since Fill has no entry that matches a plain
             // QWidget and would leave the holder empty.
             for (int i = 0; i < kContentRows; ++i) flow->addWidget(Item(i));
             return holder;
         },
         Ownership::Ours},
    };
}

}  // namespace widget_table
