// Every tip, tooltip and toast of the library shown as a host or a user shows it, beside
// or over an anchor at each edge and each corner of the available screen, left to right
// and right to left, with a short text and with one longer than the screen is wide (see
// placement_sweep.h for what each row checks), in each direction the tips take.
#include "placement_sweep.h"

#include <orvane/orvane.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

using namespace orvane;
using namespace popup_sweep;

namespace {

// A width budget wider than the screen, so that only the screen limits the tip.
constexpr int kWideBudget = 3000;
constexpr int kTooltipDelayMs = 0;

Opened OpenArrowTip(const Scene& scene, Spot spot, int direction)
{
    auto* anchor = new QWidget;
    scene.Put(anchor, SpotRect(spot, kAnchorSize));
    ArrowTip::Init(scene.host);
    ArrowTip::Params params;
    params.text = scene.large ? kLongText : kShortText;
    params.max_width = scene.large ? kWideBudget : params.max_width;
    params.direction = direction;
    ArrowTip::GetTip()->Show(params, anchor);
    const bool beside = direction == 0 || direction == 2;
    return {ArrowTip::GetTip(), {}, GlobalRect(anchor), beside ? Axis::Horizontal : Axis::Vertical, {}, {}};
}

Opened OpenUxArrowTip(const Scene& scene, Spot spot, int direction)
{
    auto* anchor = new QWidget;
    scene.Put(anchor, SpotRect(spot, kAnchorSize));
    UxArrowTip::UiParams params;
    params.text = scene.large ? kLongText : kShortText;
    params.max_width = scene.large ? kWideBudget : params.max_width;
    params.direction = direction;
    params.anchor = anchor;
    UxArrowTip::GetInstance()->Show(params);
    const bool beside = direction == 0 || direction == 2;
    return {UxArrowTip::GetInstance(),
            {},
            GlobalRect(anchor),
            beside ? Axis::Horizontal : Axis::Vertical,
            {},
            {}};
}

// UxButton's own tooltip, shown by resting the pointer on the button.
Opened OpenUxButtonTooltip(const Scene& scene, Spot spot)
{
    auto* button = new UxButton;
    button->setText(QStringLiteral("Button"));
    button->SetTooltipText(scene.large ? kLongText : kShortText);
    button->SetShowTooltipDelay(kTooltipDelayMs);
    scene.Put(button, SpotRect(spot, kAnchorSize));
    if (!QTest::qWaitForWindowExposed(scene.host)) return {};
    PointAt(scene.host, GlobalRect(button).center());
    return {UxArrowTip::GetInstance(), {}, GlobalRect(button), Axis::Vertical, {}, {}};
}

Opened OpenTip(const Scene& scene, Spot spot)
{
    auto* anchor = new QWidget;
    scene.Put(anchor, SpotRect(spot, kAnchorSize));
    Tip::Params params;
    params.text = scene.large ? kLongText : kShortText;
    params.content_margins = QMargins(8, 4, 8, 4);
    params.shadow_widths = QMargins(4, 4, 4, 4);
    params.anchor = anchor;
    Tip::ShowTip(params);
    Tip* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Tip*>(widget)) tip = found;
    return {tip, {}, GlobalRect(anchor), Axis::Vertical, {}, {}};
}

QWidget* TooltipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("ToolTipPrivate")) return widget;
    return nullptr;
}

Opened OpenToolTip(const Scene& scene, Spot spot, RoundShadowFrameArrowDir dir)
{
    auto* owner = new QWidget;
    scene.Put(owner, SpotRect(spot, kAnchorSize));
    ToolTip::ShowSingleLineToolTip(GlobalRect(owner).center(), owner, scene.large ? kLongText : kShortText,
                                   dir);
    QWidget* window = TooltipWindow();
    const bool beside = dir <= ArrowDirRightBottom;
    Opened opened{window, {}, GlobalRect(owner), beside ? Axis::Horizontal : Axis::Vertical, {}, {}};
    opened.body = [window] {
        auto* tip = window ? window->findChild<RoundShadowFrameWithArrow*>() : nullptr;
        return tip ? Body(tip) : QRect();
    };
    return opened;
}

// A toast's anchor at the spot, and its text for the scene, shown long enough to look at.
template <typename Params>
QWidget* PutToastAnchor(const Scene& scene, Spot spot, Params* params)
{
    auto* anchor = new QWidget;
    scene.Put(anchor, SpotRect(spot, kAnchorSize));
    params->anchor = anchor;
    params->text = scene.large ? kLongText : kShortText;
    params->display_ms = 60000;
    return anchor;
}

Opened OpenUxToast(const Scene& scene, Spot spot)
{
    UxToast::UiParams params;
    QWidget* anchor = PutToastAnchor(scene, spot, &params);
    UxToast::GetIntance()->ShowToast(params);
    return {UxToast::GetIntance(), {}, GlobalRect(anchor), Axis::None, {}, {}};
}

ToastPopup* SharedToastPopup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* toast = qobject_cast<ToastPopup*>(widget)) return toast;
    return nullptr;
}

Opened OpenToastPopup(const Scene& scene, Spot spot)
{
    ToastPopup::Params params;
    QWidget* anchor = PutToastAnchor(scene, spot, &params);
    ToastPopup::ShowToast(params, true);
    return {SharedToastPopup(), {}, GlobalRect(anchor), Axis::None, {}, {}};
}

// The sides of the arrow tips, by direction number.
const char* const kTipDirectionNames[] = {"left", "above", "right", "below"};

std::vector<Kind> Kinds()
{
    std::vector<Kind> kinds = {
        {"UxButton tooltip", OpenUxButtonTooltip},
        {"Tip", OpenTip},
        {"UxToast", OpenUxToast},
        {"ToastPopup", OpenToastPopup},
    };
    for (int direction = 0; direction < int(std::size(kTipDirectionNames)); ++direction) {
        const QByteArray side = kTipDirectionNames[direction];
        kinds.push_back({"ArrowTip " + side,
                         [direction](const Scene& s, Spot p) { return OpenArrowTip(s, p, direction); }});
        kinds.push_back({"UxArrowTip " + side,
                         [direction](const Scene& s, Spot p) { return OpenUxArrowTip(s, p, direction); }});
    }
    const QPair<RoundShadowFrameArrowDir, const char*> tooltip_sides[] = {
        {ArrowDirLeftCenter, "ToolTip right of owner"},
        {ArrowDirRightCenter, "ToolTip left of owner"},
        {ArrowDirUpCenter, "ToolTip below owner"},
        {ArrowDirDownCenter, "ToolTip above owner"},
    };
    for (const auto& side : tooltip_sides)
        kinds.push_back(
            {side.second, [side](const Scene& s, Spot p) { return OpenToolTip(s, p, side.first); }});
    return kinds;
}

}  // namespace

class TestTipPlacement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tipStaysReachable_data();
    void tipStaysReachable();

    void toastWindowIsNeverLargerThanTheScreen();

private:
    std::unique_ptr<QWidget> host_;
    std::vector<QPointer<QWidget>> strays_;
};

void TestTipPlacement::init()
{
    host_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    host_->setGeometry(Available());
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
}

void TestTipPlacement::cleanup()
{
    UxArrowTip::GetInstance()->hide();
    UxToast::GetIntance()->hide();
    Tip::HideTip();
    ToolTip::hide();
    if (ToastPopup* toast = SharedToastPopup()) toast->hide();
    for (const QPointer<QWidget>& stray : strays_) delete stray.data();
    strays_.clear();
    host_.reset();
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestTipPlacement::tipStaysReachable_data()
{
    AddRows(Kinds());
}

void TestTipPlacement::tipStaysReachable()
{
    RunRow(Kinds(), host_.get(), &strays_);
}

// The bare toast is placed by its host, which can keep it on the screen only while it is
// no larger than the screen, whatever its text.
void TestTipPlacement::toastWindowIsNeverLargerThanTheScreen()
{
    ToastWindow* toast = ToastWindow::GetInstance();
    toast->setToastText(kLongText);
    toast->show();
    QVERIFY(QTest::qWaitForWindowExposed(toast));
    QVERIFY(toast->width() <= Available().width());
    QVERIFY(toast->height() <= Available().height());
    toast->hide();
}

QTEST_MAIN(TestTipPlacement)
#include "tst_tip_placement.moc"
