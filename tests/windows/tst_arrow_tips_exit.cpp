// The shared tips that have no parent end with the application object, so none is left
// to be destroyed after it.
#include <orvane/windows/tips/arrow_tip.h>
#include <orvane/windows/tips/tip.h>
#include <orvane/windows/tips/ux_arrow_tip.h>

#include <QApplication>
#include <QPointer>

#include <cstdio>

using orvane::ArrowTip;
using orvane::Tip;
using orvane::UxArrowTip;

namespace {

// Gives 1 back so that main can return it directly as the exit code.
int Fail(const char* what)
{
    std::fprintf(stderr, "tips exit: %s\n", what);
    return 1;
}

// Picks the tip out by its type from the top-level windows; the first match wins, and null means
// there is none.
QWidget* SharedPlainTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Tip*>(widget)) return widget;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    // These stand outside the inner block so that they outlive the application object. A QPointer
    // turns null when its object is destroyed, so reading it afterwards touches no freed memory.
    QPointer<UxArrowTip> ux_arrow_tip;
    QPointer<QWidget> plain_tip;
    QPointer<ArrowTip> arrow_tip;
    {
        QApplication app(argc, argv);
        ux_arrow_tip = UxArrowTip::GetInstance();
        UxArrowTip::UiParams ux_params;
        ux_params.text = QStringLiteral("themed");
        ux_params.rect = QRect(10, 10, 10, 10);
        ux_arrow_tip->Show(ux_params);

        Tip::Params params;
        params.text = QStringLiteral("plain");
        params.x = 20;
        params.y = 20;
        Tip::ShowTip(params);
        plain_tip = SharedPlainTip();

        ArrowTip::Init(nullptr);
        arrow_tip = ArrowTip::GetTip();
        ArrowTip::ShowTip({QStringLiteral("fixed"), QRect(30, 30, 10, 10), 500, 3});
        // Checked while the application still lives: a tip that was never made would also leave a
        // null pointer and pass the checks after the block.
        if (!ux_arrow_tip || !plain_tip || !arrow_tip) return Fail("a tip was not made");
        app.processEvents();
    }
    if (ux_arrow_tip) return Fail("the themed arrow tip outlived the application object");
    if (plain_tip) return Fail("the plain tip outlived the application object");
    if (arrow_tip) return Fail("the parentless arrow tip outlived the application object");
    return 0;
}
