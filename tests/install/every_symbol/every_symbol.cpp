// A host that needs every public class and every public free function of the installed
// library: linking it proves that each one is exported. It then runs, with no resources
// of its own: it constructs and deletes each widget and other object that a host may
// construct, asks each shared instance for itself, and takes the address of each free
// function, every overload by its exact type.
//
// scripts/check-public-api.sh fails when a public class or free function is missing
// here, and, once this host is built, when the host imports none of a class's symbols.
#include <orvane/orvane.h>

#include <QSplitter>
#include <QVector>

#include <cstdio>
#include <type_traits>

using namespace orvane;

namespace {

// The two abstract widget classes, made concrete with the least a derived class writes.
class PlainListWidgetViewItem : public ListWidgetViewItem {
public:
    using ListWidgetViewItem::ListWidgetViewItem;
    void UpdateItemWidget(const QModelIndex&) override {}
};

class PlainListWidgetView : public ListWidgetView {
public:
    using ListWidgetView::ListWidgetView;

protected:
    void CreateItemWidget(const QModelIndex&) override {}
};

class Sink : public vesk::LogSink {
public:
    void Write(int, const char*, int) override {}
};

// Constructs a T with a null parent, as a host's first widget is, and deletes it.
template <typename T>
void MakeAndDelete()
{
    delete new T(nullptr);
}

void ConstructEveryWidget()
{
    MakeAndDelete<ArrowTip>();
    MakeAndDelete<Badge>();
    MakeAndDelete<BorderButtonFrame>();
    MakeAndDelete<Button>();
    MakeAndDelete<CalendarWidget>();
    MakeAndDelete<CheckBoxButton>();
    MakeAndDelete<CircleButton>();
    MakeAndDelete<ComboLineEdit>();
    MakeAndDelete<ComboLineEditPopup>();
    MakeAndDelete<CustomSkinListViewBase>();
    MakeAndDelete<CustomeSkinTreeViewBase>();
    MakeAndDelete<DateEditWidget>();
    MakeAndDelete<DatePicker>();
    MakeAndDelete<Dialog>();
    MakeAndDelete<DoubleLineButton>();
    MakeAndDelete<DoubleLineItemComboLineEdit>();
    MakeAndDelete<DoubleLineItemComboPopup>();
    MakeAndDelete<FloatingFrame>();
    MakeAndDelete<HeadPortraitButton>();
    MakeAndDelete<HeadPortraitLabel>();
    MakeAndDelete<IconTextButton>();
    MakeAndDelete<ImageViewer>();
    MakeAndDelete<ImageViewerContent>();
    MakeAndDelete<ImageViewerToast>();
    MakeAndDelete<ImageViewerToolBar>();
    MakeAndDelete<Label>();
    MakeAndDelete<LanguageSelectorPopup>();
    MakeAndDelete<LineEdit>();
    MakeAndDelete<LineEditWithButton>();
    MakeAndDelete<ListView>();  // with no delegate of the host's
    MakeAndDelete<ListViewPopup>();
    MakeAndDelete<PlainListWidgetView>();
    MakeAndDelete<PlainListWidgetViewItem>();
    MakeAndDelete<Menu>();
    MakeAndDelete<MenuItem>();
    MakeAndDelete<MenuSeparator>();
    MakeAndDelete<ModalBasic>();
    MakeAndDelete<ModalConfirmation>();
    MakeAndDelete<MultiLineElideLabel>();
    MakeAndDelete<NameLineEdit>();
    MakeAndDelete<PasswordLineEdit>();
    MakeAndDelete<Popup>();
    MakeAndDelete<QRWidget>();
    MakeAndDelete<QmlDialog>();
    MakeAndDelete<QuickWidget>();
    MakeAndDelete<RichEdit>();
    MakeAndDelete<RoundShadowFrame>();
    MakeAndDelete<RoundShadowFrameWithArrow>();
    MakeAndDelete<ScanItemView>();
    MakeAndDelete<ScrollBar>();
    MakeAndDelete<ScrollBaseWidget>();
    MakeAndDelete<ScrollContentWidget>();
    MakeAndDelete<ScrollTabBarWithMenu>();
    MakeAndDelete<SearchBlockLineEdit>();
    MakeAndDelete<SearchBlockView>();
    MakeAndDelete<SearchLineEdit>();
    MakeAndDelete<Select>();
    MakeAndDelete<SortFilterListView>();
    MakeAndDelete<SortFilterListViewPopup>();
    MakeAndDelete<SwitchButton>();
    MakeAndDelete<SwitchTabBar>();
    MakeAndDelete<TabBarFrame>();
    MakeAndDelete<TabFrame>();
    MakeAndDelete<TabWidget>();
    MakeAndDelete<TextBrowser>();
    MakeAndDelete<TextEdit>();
    MakeAndDelete<Tip>();
    MakeAndDelete<ToastPopup>();
    MakeAndDelete<UxBadge>();
    MakeAndDelete<UxButton>();
    MakeAndDelete<UxCheckButton>();
    MakeAndDelete<UxDialog>();
    MakeAndDelete<UxDropDownButton>();
    MakeAndDelete<UxIconButton>();
    MakeAndDelete<UxIconTextButton>();
    MakeAndDelete<UxInformationDialog>();
    MakeAndDelete<UxLabel>();
    MakeAndDelete<UxLightButton>();
    MakeAndDelete<UxLineEditFrame>();
    MakeAndDelete<UxLinkButton>();
    MakeAndDelete<UxListView>();
    MakeAndDelete<UxListViewPopup>();
    MakeAndDelete<UxMainButton>();
    MakeAndDelete<UxMainDropDownButton>();
    MakeAndDelete<UxMenu>();
    MakeAndDelete<UxMenuItem>();
    MakeAndDelete<UxMenuSeparator>();
    MakeAndDelete<UxRadioButton>();
    MakeAndDelete<UxSelectorButton>();
    MakeAndDelete<UxShadowFrame>();
    MakeAndDelete<UxStrokeButton>();
    MakeAndDelete<UxSwitchButton>();
    MakeAndDelete<UxTabBar>();
    MakeAndDelete<UxTextBrowser>();
    MakeAndDelete<UxTextButton>();
    MakeAndDelete<UxTextEdit>();
    MakeAndDelete<UxTextEditFrame>();
    MakeAndDelete<UxWindow>();
    MakeAndDelete<Window>();

    // The classes whose constructors take more than a parent.
    delete new UxScrollBar(Qt::Vertical, nullptr);
    auto* splitter = new UxSplitter(Qt::Horizontal, nullptr);
    new UxSplitterHandle(Qt::Horizontal, splitter);
    delete splitter;
}

void ConstructEveryOtherObject()
{
    MakeAndDelete<CustomSkinListViewDelegateBase>();
    MakeAndDelete<CustomSkinTreeViewDelegateBase>();
    MakeAndDelete<GraphicsPixmapItem>();
    MakeAndDelete<ListDelegate>();
    MakeAndDelete<ReplyTextObject>();
    MakeAndDelete<SortFilterListDelegate>();
    MakeAndDelete<UXFlowLayout>();
    MakeAndDelete<UxListViewItemDelegate>();
    delete new UxShadowBorder(nullptr, 0, 0, 0, Qt::black, 0);
    delete new MainThreadTaskEvent([] {});

    ScanItem item;
    item.SetItemState(ScanItem::ItemStateHover);

    // The records, two of them built by the library.
    ModalConfirmation::Params confirmation;
    SysEmotParam emoticon;
    ComponentEngineContext context;
    IconParams icon;
    ImageParams image;
    SvgParams svg;
    Sink sink;
    context.log_writer = &sink;
    Q_UNUSED(confirmation);
    Q_UNUSED(emoticon);
    Q_UNUSED(icon);
    Q_UNUSED(image);
    Q_UNUSED(svg);
}

// The shared instances, and the classes that offer only static functions.
void AskEverySharedInstance()
{
    DateTime::GetInstance();
    FunctionTransfer::Instance();
    QmlConfirmationDialog::GetInstance();
    QmlEventManager::GetInstance();
    QmlManager::GetInstance();
    QmlNativeTooltip::GetInstance();
    ShortcutRegister::Instance();
    SkinManager::GetInstance();
    StyleManager::GetInstance();
    ToastWindow::GetInstance();
    TranslationManager::GetInstance();
    UrlImageLoader::Instance();
    UxArrowTip::GetInstance();
    UxToast::GetIntance();
    vesk::VESKLogWriter::Instance();
    ToolTip::hide();
}

// The address of every free function, each overload cast to its exact type.
QVector<const void*> EveryFreeFunction()
{
    QVector<const void*> addresses;
    auto take = [&addresses](auto function) {
        static_assert(std::is_pointer<decltype(function)>::value, "a free function");
        addresses << reinterpret_cast<const void*>(function);
    };
    take(&orvane::InitComponents);
    take(&vesk::VESKLog);
    take(&orvane::RegisterRichEditMetaTypes);
    take(&orvane::IsCapsLockOn);
    take(&orvane::RemoveClassDropShadow);
    take(&orvane::MakeWindowLayered);

    take(&orvane::DrawIcon);
    take(&orvane::DrawSvg);
    take(static_cast<QImage (*)(const IconParams&)>(&orvane::GetImageFromSvg));
    take(static_cast<QImage (*)(const SvgParams&)>(&orvane::GetImageFromSvg));
    take(static_cast<QImage (*)(const IconParams&)>(&orvane::GetImage));
    take(static_cast<QImage (*)(const QImage&, const QSize&)>(&orvane::GetImage));
    take(&orvane::IsSvg);

    take(&orvane::ClearLayout);
    take(&orvane::quGetOrCreateBoxLayout);
    take(&orvane::quInsertToLayout);
    take(&orvane::quSetBackgroundColor);

    take(static_cast<QImage (*)(const QImage&, const QSize&)>(&orvane::GetRoundImage));
    take(static_cast<QImage (*)(const IconParams&)>(&orvane::GetRoundImage));
    take(static_cast<QImage (*)(const QString&, QSize, HeadPortritStatus)>(&orvane::GetRoundImage));
    take(&orvane::GetRoundPixmap);
    take(&orvane::GetMultiHeadImage);
    take(&orvane::GetRoudMultiHeadImage);
    take(&orvane::GetBoundPath);

    take(static_cast<QByteArray (*)(const IconParams&)>(&orvane::GetSvgData));
    take(static_cast<QByteArray (*)(const ImageParams&)>(&orvane::GetSvgData));

    take(&orvane::SplitCopyText);
    take(&orvane::GetRgbaColor);
    take(&orvane::GetHyperLinkText);
    take(&orvane::GetReversedString);
    take(&orvane::GetTempImageSavePath);

    take(&orvane::Polish);
    take(&orvane::BoolToString);
    take(static_cast<bool (*)(QWidget*)>(&orvane::IsUnderMouse));
    take(static_cast<bool (*)(QWidget*, bool)>(&orvane::IsUnderMouse));
    take(static_cast<bool (*)(const QList<QPointer<QWidget>>&, bool)>(&orvane::IsUnderMouse));
    take(&orvane::UnderMouseOverride);
    take(&orvane::IsSelfOrChildrenUnderMouse);
    take(&orvane::IsVisibleToParent);
    take(&orvane::GetParentWidget);
    take(&orvane::GetParentFloatingFrames);
    return addresses;
}

}  // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    InitComponents({});

    ConstructEveryWidget();
    ConstructEveryOtherObject();
    AskEverySharedInstance();
    for (const void* address : EveryFreeFunction()) {
        if (!address) {
            std::fprintf(stderr, "every symbol: a free function has no address\n");
            return 1;
        }
    }
    return 0;
}
