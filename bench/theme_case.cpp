// The switch from light to dark with 200 themed buttons in a UxWindow, against the same
// style sheet set anew on a like tree of plain widgets.
#include "cases.h"
#include "harness.h"

#include <orvane/controls/buttons/ux_button.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/windows/ux_window.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

namespace bench {
namespace {

constexpr int kRuns = 9;
constexpr int kButtons = 200;
constexpr int kColumns = 10;
constexpr int kTitleButtons = 3;
constexpr double kBar = 2;

using orvane::StyleManager;

// Changes the neutral half of the manager's colour pair and hands back the base colour it already
// has, so light and dark differ in nothing else.
void SetNeutral(StyleManager::NeutralColorType neutral)
{
    StyleManager* manager = StyleManager::GetInstance();
    manager->SetColorTypes(manager->GetColorTypes().first, neutral);
}

// Both trees are filled here, so they hold the same count, texts and layout, and differ only in
// what `make` returns. Button 37 lands in row 3, column 7; 200 buttons make 20 rows of 10.
void FillGrid(QWidget* content, const std::function<QPushButton*(QWidget*)>& make)
{
    auto* grid = new QGridLayout(content);
    for (int made = 0; made < kButtons; ++made) {
        QPushButton* button = make(content);
        button->setText(QStringLiteral("Button %1").arg(made));
        grid->addWidget(button, made / kColumns, made % kColumns);
    }
}

// One sample of our side. It has to go back to light first, since the sample before it left the
// shared manager dark and the timed part must be a real change.
double OursToDark()
{
    SetNeutral(StyleManager::NeutralColorLight);
    orvane::UxWindow window;
    window.SetTitleText(QStringLiteral("Buttons"));
    FillGrid(window.GetContentFrame(), [](QWidget* parent) { return new orvane::UxButton(parent); });
    window.show();
    // Showing and first drawing are done here, outside the timed part.
    QCoreApplication::processEvents();
    // The event turn counts as well: work the switch only posts, such as repaints, would otherwise
    // go unmeasured.
    const double elapsed = Elapsed([] {
        SetNeutral(StyleManager::NeutralColorDark);
        QCoreApplication::processEvents();
    });
    // A switch that reached nothing would look fast, so the window's sheet and one button's
    // property are checked, after the clock has stopped.
    Expect(window.styleSheet() == StyleManager::GetInstance()->GetStyleSheet(), "the window kept its sheet");
    const auto* button = window.GetContentFrame()->findChild<orvane::UxButton*>();
    Expect(button && button->property("uNeutralColorType").toString() == QLatin1String("dark"),
           "a button is not dark");
    return elapsed;
}

// The plain tree: a body holding a title bar (a label and three buttons) above a
// content frame with the grid.
Sample QtToDark(const QString& light_sheet, const QString& dark_sheet)
{
    // The sheets are captured by value, as the sample runs later than the call that makes it.
    return [light_sheet, dark_sheet] {
        QWidget window;
        auto* body = new QFrame(&window);
        (new QVBoxLayout(&window))->addWidget(body);
        auto* column = new QVBoxLayout(body);
        auto* title = new QFrame(body);
        auto* title_row = new QHBoxLayout(title);
        title_row->addWidget(new QLabel(QStringLiteral("Buttons"), title));
        for (int made = 0; made < kTitleButtons; ++made) title_row->addWidget(new QPushButton(title));
        auto* content = new QFrame(body);
        column->addWidget(title);
        column->addWidget(content);
        FillGrid(content, [](QWidget* parent) { return new QPushButton(parent); });
        // Set before showing, so that the first styling stays out of the measured time.
        window.setStyleSheet(light_sheet);
        window.show();
        QCoreApplication::processEvents();
        return Elapsed([&] {
            window.setStyleSheet(dark_sheet);
            QCoreApplication::processEvents();
        });
    };
}

}  // namespace

void BenchLightToDark(Report& report)
{
    StyleManager* manager = StyleManager::GetInstance();
    // GetStyleSheet answers for the colours set at that moment, so each sheet is read right after
    // its own switch.
    SetNeutral(StyleManager::NeutralColorDark);
    const QString dark_sheet = manager->GetStyleSheet();
    SetNeutral(StyleManager::NeutralColorLight);
    const QString light_sheet = manager->GetStyleSheet();
    report.AddTime(QStringLiteral("light to dark, 200 UxButton in a UxWindow vs plain tree"),
                   SampleAlternately(kRuns, OursToDark, QtToDark(light_sheet, dark_sheet)), kBar);
    // OursToDark ends in dark and the manager is shared by the whole process, so light is put back
    // for whatever runs next.
    SetNeutral(StyleManager::NeutralColorLight);
}

}  // namespace bench
