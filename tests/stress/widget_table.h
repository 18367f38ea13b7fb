#pragma once

// The table of every public widget class of the library, one row each, with how to
// make it. The stress programs run their treatments over it; the every-widget program
// also checks it against the public headers, so a new widget class without a row fails
// there.
#include <orvane/orvane.h>

#include <QMetaType>
#include <QSize>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVector>

#include <functional>

namespace widget_table {

using namespace orvane;

// Makes the widget of a row under `parent` (null for none) and returns it.
using Factory = std::function<QWidget*(QWidget* parent)>;

// The library's shared instances: made by the library, never with a parent of ours.
enum class Ownership { Ours, Shared };

struct Row {
    const char* name;  // the class name
    Factory make;
    Ownership ownership;
};

// The two abstract classes, made concrete with the least a derived class must write.
class PlainListWidgetViewItem : public ListWidgetViewItem {
public:
    using ListWidgetViewItem::ListWidgetViewItem;
    void UpdateItemWidget(const QModelIndex&) override {}
};

class PlainListWidgetView : public ListWidgetView {
public:
    using ListWidgetView::ListWidgetView;

protected:
    void CreateItemWidget(const QModelIndex& index) override
    {
        setIndexWidget(index, new PlainListWidgetViewItem);
    }
};

// The split button's base, given its two halves as a subclass gives them.
class PlainDropDownButton : public UxDropDownButton {
public:
    explicit PlainDropDownButton(QWidget* parent) : UxDropDownButton(parent)
    {
        CreateLeftButton(new UxIconTextButton(this));
        CreateRightButton(new UxIconTextButton(this));
        Combine();
        SetText(QStringLiteral("Send"));
    }
};

constexpr int kListRows = 3;
constexpr QSize kPaneSize(80, 60);
constexpr QSize kPanelSize(200, 150);

// Two panes with a size, so that the splitter has one.
inline void AddPanes(QSplitter* splitter)
{
    for (int i = 0; i < 2; ++i) {
        auto* pane = new QWidget;
        pane->setMinimumSize(kPaneSize);
        splitter->addWidget(pane);
    }
}

// The table: every public widget class, by name.
inline const QVector<Row>& Rows()
{
    static const QVector<Row> rows = [] {
        QVector<Row> table;
        auto row = [&table](const char* name, Factory make, Ownership ownership = Ownership::Ours) {
            table.append({name, std::move(make), ownership});
        };
        // One row per class; the plain rows construct it with its parent alone.
#define PLAIN_ROW(Class) row(#Class, [](QWidget* parent) -> QWidget* { return new Class(parent); })
        PLAIN_ROW(ArrowTip);
        PLAIN_ROW(Badge);
        PLAIN_ROW(BorderButtonFrame);
        PLAIN_ROW(Button);
        PLAIN_ROW(CalendarWidget);
        PLAIN_ROW(CheckBoxButton);
        PLAIN_ROW(CircleButton);
        PLAIN_ROW(ComboLineEdit);
        PLAIN_ROW(ComboLineEditPopup);
        PLAIN_ROW(CustomSkinListViewBase);
        PLAIN_ROW(CustomeSkinTreeViewBase);
        PLAIN_ROW(DateEditWidget);
        PLAIN_ROW(DatePicker);
        PLAIN_ROW(Dialog);
        PLAIN_ROW(DoubleLineButton);
        PLAIN_ROW(DoubleLineItemComboLineEdit);
        PLAIN_ROW(DoubleLineItemComboPopup);
        // A side panel takes its height from the widget it slides over; alone it has none.
        row("FloatingFrame", [](QWidget* parent) -> QWidget* {
            auto* panel = new FloatingFrame(parent);
            panel->SetWidth(kPanelSize.width());
            panel->resize(kPanelSize);
            return panel;
        });
        PLAIN_ROW(HeadPortraitButton);
        PLAIN_ROW(HeadPortraitLabel);
        PLAIN_ROW(IconTextButton);
        PLAIN_ROW(ImageViewer);
        PLAIN_ROW(ImageViewerContent);
        PLAIN_ROW(ImageViewerToast);
        PLAIN_ROW(ImageViewerToolBar);
        PLAIN_ROW(Label);
        PLAIN_ROW(LanguageSelectorPopup);
        PLAIN_ROW(LineEdit);
        PLAIN_ROW(LineEditWithButton);
        row("ListView", [](QWidget* parent) -> QWidget* { return new ListView(nullptr, parent); });
        PLAIN_ROW(ListViewPopup);
        row("ListWidgetView", [](QWidget* parent) -> QWidget* {
            auto* view = new PlainListWidgetView(parent);
            auto* model = new QStandardItemModel(view);
            for (int i = 0; i < kListRows; ++i) model->appendRow(new QStandardItem(QString::number(i)));
            view->setModel(model, true);
            return view;
        });
        row("ListWidgetViewItem",
            [](QWidget* parent) -> QWidget* { return new PlainListWidgetViewItem(parent); });
        PLAIN_ROW(Menu);
        PLAIN_ROW(MenuItem);
        PLAIN_ROW(MenuSeparator);
        PLAIN_ROW(ModalBasic);
        PLAIN_ROW(ModalConfirmation);
        PLAIN_ROW(MultiLineElideLabel);
        PLAIN_ROW(NameLineEdit);
        PLAIN_ROW(PasswordLineEdit);
        PLAIN_ROW(Popup);
        PLAIN_ROW(QRWidget);
        row(
            "QmlConfirmationDialog",
            [](QWidget*) -> QWidget* { return QmlConfirmationDialog::GetInstance(); }, Ownership::Shared);
        PLAIN_ROW(QmlDialog);
        PLAIN_ROW(QuickWidget);
        PLAIN_ROW(RichEdit);
        PLAIN_ROW(RoundShadowFrame);
        PLAIN_ROW(RoundShadowFrameWithArrow);
        PLAIN_ROW(ScanItemView);
        PLAIN_ROW(ScrollBar);
        PLAIN_ROW(ScrollBaseWidget);
        PLAIN_ROW(ScrollContentWidget);
        PLAIN_ROW(ScrollTabBarWithMenu);
        PLAIN_ROW(SearchBlockLineEdit);
        PLAIN_ROW(SearchBlockView);
        PLAIN_ROW(SearchLineEdit);
        PLAIN_ROW(Select);
        PLAIN_ROW(SortFilterListView);
        PLAIN_ROW(SortFilterListViewPopup);
        PLAIN_ROW(SwitchButton);
        PLAIN_ROW(SwitchTabBar);
        PLAIN_ROW(TabBarFrame);
        PLAIN_ROW(TabFrame);
        PLAIN_ROW(TabWidget);
        PLAIN_ROW(TextBrowser);
        PLAIN_ROW(TextEdit);
        PLAIN_ROW(Tip);
        PLAIN_ROW(ToastPopup);
        row(
            "ToastWindow", [](QWidget*) -> QWidget* { return ToastWindow::GetInstance(); },
            Ownership::Shared);
        row(
            "UxArrowTip", [](QWidget*) -> QWidget* { return UxArrowTip::GetInstance(); }, Ownership::Shared);
        PLAIN_ROW(UxBadge);
        PLAIN_ROW(UxButton);
        PLAIN_ROW(UxCheckButton);
        PLAIN_ROW(UxDialog);
        row("UxDropDownButton", [](QWidget* parent) -> QWidget* { return new PlainDropDownButton(parent); });
        PLAIN_ROW(UxIconButton);
        PLAIN_ROW(UxIconTextButton);
        PLAIN_ROW(UxInformationDialog);
        PLAIN_ROW(UxLabel);
        PLAIN_ROW(UxLightButton);
        PLAIN_ROW(UxLineEditFrame);
        PLAIN_ROW(UxLinkButton);
        PLAIN_ROW(UxListView);
        PLAIN_ROW(UxListViewPopup);
        PLAIN_ROW(UxMainButton);
        PLAIN_ROW(UxMainDropDownButton);
        PLAIN_ROW(UxMenu);
        PLAIN_ROW(UxMenuItem);
        PLAIN_ROW(UxMenuSeparator);
        PLAIN_ROW(UxRadioButton);
        row("UxScrollBar", [](QWidget* parent) -> QWidget* { return new UxScrollBar(Qt::Vertical, parent); });
        PLAIN_ROW(UxSelectorButton);
        PLAIN_ROW(UxShadowFrame);
        row("UxSplitter", [](QWidget* parent) -> QWidget* {
            auto* splitter = new UxSplitter(Qt::Horizontal, parent);
            AddPanes(splitter);
            return splitter;
        });
        // A handle lives in its splitter, which is its owner "alone".
        row("UxSplitterHandle", [](QWidget* parent) -> QWidget* {
            auto* splitter = new UxSplitter(Qt::Vertical, parent);
            AddPanes(splitter);
            return splitter->handle(1);
        });
        PLAIN_ROW(UxStrokeButton);
        PLAIN_ROW(UxSwitchButton);
        PLAIN_ROW(UxTabBar);
        PLAIN_ROW(UxTextBrowser);
        PLAIN_ROW(UxTextButton);
        PLAIN_ROW(UxTextEdit);
        PLAIN_ROW(UxTextEditFrame);
        row(
            "UxToast", [](QWidget*) -> QWidget* { return UxToast::GetIntance(); }, Ownership::Shared);
        PLAIN_ROW(UxWindow);
        PLAIN_ROW(Window);
#undef PLAIN_ROW
        return table;
    }();
    return rows;
}

}  // namespace widget_table

Q_DECLARE_METATYPE(widget_table::Factory)
Q_DECLARE_METATYPE(widget_table::Ownership)
