// A host's slot may delete the widget that emits, or the window that holds it, from any
// signal that a press, release, key or choice emits on the list views and list popups.
// Every row drives a real window as a user does; run under the sanitizers, a view that
// goes on running on freed memory after the slot fails here: Qt's own code is not
// instrumented, so freed memory is scribbled over for its reads to go wrong at once.
#include "support/click_as_user.h"
#include "support/fill_freed_memory.h"
#include "support/signal_under_test.h"

#include <orvane/look/translation_manager.h>
#include <orvane/views/lists/list_delegate.h>
#include <orvane/views/lists/list_view.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/lists/ux_list_view_item_delegate.h>
#include <orvane/views/popups/language_selector_popup.h>
#include <orvane/views/popups/list_view_popup.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace orvane;

namespace {

constexpr int kWidth = 200;
constexpr int kRows = 3;
constexpr int kRowHeight = 36;
constexpr int kActedRow = 1;

enum class Doomed { Emitter, Window };
enum class Input { Click, PressOnly, DownKey, Move };
// How far the pointer moves within the row for Input::Move.
const QPoint kMoveStep(4, 0);

// One widget in a host window, and the signal under test.
struct Subject {
    QPointer<QWidget> window;   // the host's top-level window
    QPointer<QWidget> emitter;  // the emitting widget (for a delegate: its view)
    QPointer<QAbstractItemView> view;
    // Connects `slot` to the signal under test, with `context` as the connection's context.
    std::function<void(QObject* context, std::function<void()> slot)> connect_signal;
    // The rest of the reaction, which must happen whatever the slot deleted.
    std::function<bool()> rest_happened = [] { return true; };
};

void FillRows(QStandardItemModel* model)
{
    for (int row = 0; row < kRows; ++row) {
        auto* item = new QStandardItem(QStringLiteral("row %1").arg(row));
        item->setSizeHint(QSize(kWidth, kRowHeight));
        model->appendRow(item);
    }
}

// A host window with `view` in its layout, shown.
QWidget* HostWindow(QWidget* view)
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    window->resize(kWidth, 240);
    window->show();
    return window;
}

Subject ListViewRelease()
{
    auto* view = new ListView;
    QWidget* window = HostWindow(view);
    auto* model = new QStandardItemModel(window);
    view->SetRowHeight(kRowHeight);
    view->setModel(model);
    FillRows(model);
    return {window, view, view, On(view, &ListView::ItemMouseButtonRelease)};
}

Subject ListDelegateRelease()
{
    Subject subject = ListViewRelease();
    auto* delegate = static_cast<ListDelegate*>(subject.view->itemDelegate());
    subject.connect_signal = On(delegate, &ListDelegate::ItemMouseButtonRelease);
    return subject;
}

Subject ListViewCurrentChanged()
{
    Subject subject = ListViewRelease();
    subject.connect_signal =
        On(static_cast<ListView*>(subject.view.data()), &ListView::ListViewCurrentChanged);
    return subject;
}

// A `View` in a host window, its rows drawn by a `Delegate` that emits `signal`.
template <typename View, typename Delegate, typename Signal>
Subject DelegateSubject(Signal signal)
{
    auto* view = new View;
    auto* delegate = new Delegate(view);
    delegate->SetView(view);
    view->setItemDelegate(delegate);
    QWidget* window = HostWindow(view);
    auto* model = new QStandardItemModel(window);
    FillRows(model);
    view->setModel(model);
    return {window, view, view, On(delegate, signal)};
}

Subject UxDelegateRelease()
{
    return DelegateSubject<UxListView, UxListViewItemDelegate>(
        &UxListViewItemDelegate::SignalMouseButtonRelease);
}

Subject SortFilterDelegateRelease()
{
    return DelegateSubject<SortFilterListView, SortFilterListDelegate>(
        &SortFilterListDelegate::SignalMouseButtonRelease);
}

// The press, not only a move, emits the delegate's move signal.
Subject SortFilterDelegatePress()
{
    return DelegateSubject<SortFilterListView, SortFilterListDelegate>(
        &SortFilterListDelegate::SignalMouseMove);
}

// The popups are their own windows, children of the host's window.
QWidget* PopupOwner()
{
    auto* window = new QWidget;
    window->resize(kWidth, kWidth);
    window->show();
    return window;
}

Subject ListPopupRelease()
{
    QWidget* window = PopupOwner();
    auto* popup = new ListViewPopup(window);
    popup->SetRowHeight(kRowHeight);
    FillRows(popup->GetModel());
    popup->setFixedWidth(kWidth);
    popup->Show();
    return {window, popup, popup->GetView(), On(popup, &ListViewPopup::ItemMouseButtonRelease)};
}

Subject LanguageSubject(bool on_language_change)
{
    QWidget* window = PopupOwner();
    auto* popup = new LanguageSelectorPopup(window);
    popup->setFixedWidth(kWidth);
    popup->Show();
    TranslationManager* translations = TranslationManager::GetInstance();
    Subject subject{window, popup, popup->GetView(),
                    on_language_change ? On(translations, &TranslationManager::SignalLanguageTypeChanged)
                                       : On(popup, &ListViewPopup::ItemMouseButtonRelease)};
    const QPointer<LanguageSelectorPopup> guarded(popup);
    // The released row is English: the choice is made and the popup closed.
    subject.rest_happened = [guarded, translations] {
        return translations->GetCurrentLanguageType() == TranslationManager::LanguageEnglish &&
               (!guarded || !guarded->isVisible());
    };
    return subject;
}

Subject LanguageRelease()
{
    return LanguageSubject(false);
}

// A host that rebuilds its window when the language changes.
Subject LanguageChoice()
{
    return LanguageSubject(true);
}

template <typename Signal>
Subject SortFilterPopupSubject(Signal signal)
{
    QWidget* window = PopupOwner();
    auto* popup = new SortFilterListViewPopup(window);
    auto params = popup->GetDelegate()->GetUiParams();
    params.row_height = kRowHeight;
    popup->GetDelegate()->SetUiParams(params);
    FillRows(popup->GetSourceModel());
    popup->setFixedWidth(kWidth);
    popup->Show();
    return {window, popup, popup->GetView(), On(popup->GetDelegate(), signal)};
}

Subject SortFilterPopupRelease()
{
    return SortFilterPopupSubject(&SortFilterListDelegate::SignalMouseButtonRelease);
}

Subject SortFilterPopupMove()
{
    return SortFilterPopupSubject(&SortFilterListDelegate::SignalMouseMove);
}

template <typename Signal>
Subject UxPopupSubject(Signal signal)
{
    QWidget* window = PopupOwner();
    auto* popup = new UxListViewPopup(window);
    auto* delegate = new UxListViewItemDelegate(popup);
    delegate->SetView(popup->GetView());
    popup->SetDelegate(delegate);
    auto* model = new QStandardItemModel(popup);
    FillRows(model);
    popup->SetModel(model);
    popup->resize(kWidth, popup->height());
    popup->Show();
    return {window, popup, popup->GetView(), On(delegate, signal)};
}

Subject UxPopupRelease()
{
    return UxPopupSubject(&UxListViewItemDelegate::SignalMouseButtonRelease);
}

Subject UxPopupMove()
{
    return UxPopupSubject(&UxListViewItemDelegate::SignalMouseMove);
}

Subject UxDelegateMove()
{
    return DelegateSubject<UxListView, UxListViewItemDelegate>(&UxListViewItemDelegate::SignalMouseMove);
}

Subject SortFilterDelegateMove()
{
    return DelegateSubject<SortFilterListView, SortFilterListDelegate>(
        &SortFilterListDelegate::SignalMouseMove);
}

using Build = Subject (*)();

struct Row {
    const char* name;
    Build build;
    Input input;
};

const Row kSubjects[] = {
    {"ListView ItemMouseButtonRelease", ListViewRelease, Input::Click},
    {"ListDelegate ItemMouseButtonRelease", ListDelegateRelease, Input::Click},
    {"ListView ListViewCurrentChanged, press", ListViewCurrentChanged, Input::PressOnly},
    {"ListView ListViewCurrentChanged, key", ListViewCurrentChanged, Input::DownKey},
    {"UxListViewItemDelegate SignalMouseButtonRelease", UxDelegateRelease, Input::Click},
    {"SortFilterListDelegate SignalMouseButtonRelease", SortFilterDelegateRelease, Input::Click},
    {"UxListViewItemDelegate SignalMouseMove", UxDelegateMove, Input::Move},
    {"SortFilterListDelegate SignalMouseMove, press", SortFilterDelegatePress, Input::PressOnly},
    {"SortFilterListDelegate SignalMouseMove, move", SortFilterDelegateMove, Input::Move},
    {"ListViewPopup ItemMouseButtonRelease", ListPopupRelease, Input::Click},
    {"LanguageSelectorPopup ItemMouseButtonRelease", LanguageRelease, Input::Click},
    {"LanguageSelectorPopup language switched", LanguageChoice, Input::Click},
    {"SortFilterListViewPopup delegate release", SortFilterPopupRelease, Input::Click},
    {"SortFilterListViewPopup delegate move", SortFilterPopupMove, Input::Move},
    {"UxListViewPopup delegate release", UxPopupRelease, Input::Click},
    {"UxListViewPopup delegate move", UxPopupMove, Input::Move},
};

QString SettingsPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language_config");
}

}  // namespace

Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Doomed)

class TestListSignalDeletion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void slotDeletes_data();
    void slotDeletes();
};

void TestListSignalDeletion::init()
{
    QFile::remove(SettingsPath());
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese,
                                                              false);
}

void TestListSignalDeletion::cleanup()
{
    QFile::remove(SettingsPath());
}

void TestListSignalDeletion::slotDeletes_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Input>("input");
    QTest::addColumn<Doomed>("doomed");
    for (const Row& row : kSubjects) {
        QTest::addRow("%s, emitter", row.name) << row.build << row.input << Doomed::Emitter;
        QTest::addRow("%s, window", row.name) << row.build << row.input << Doomed::Window;
    }
}

void TestListSignalDeletion::slotDeletes()
{
    QFETCH(Build, build);
    QFETCH(Input, input);
    QFETCH(Doomed, doomed);

    Subject subject = build();
    const QPointer<QWidget> victim = doomed == Doomed::Emitter ? subject.emitter : subject.window;
    QVERIFY(QTest::qWaitForWindowExposed(subject.view->window()));
    const QPointer<QWidget> input_window = subject.view->window();
    QTRY_VERIFY(subject.view->visualRect(subject.view->model()->index(kActedRow, 0)).height() > 0);

    // The pointer reaches the row before the slot is armed: only the action deletes.
    const QPoint row_centre = subject.view->viewport()->mapTo(
        input_window, subject.view->visualRect(subject.view->model()->index(kActedRow, 0)).center());
    QCursor::setPos(input_window->mapToGlobal(row_centre));
    QTest::mouseMove(input_window->windowHandle(), row_centre);

    // Counted before anything else, so that a second emission shows even once the
    // victim is gone.
    int emissions = 0;
    QObject context;
    subject.connect_signal(&context, [&] {
        ++emissions;
        delete victim.data();
    });

    switch (input) {
        case Input::Click:
        case Input::PressOnly:
            QTest::mousePress(input_window->windowHandle(), Qt::LeftButton, {}, row_centre);
            if (input == Input::Click && input_window)
                QTest::mouseRelease(input_window->windowHandle(), Qt::LeftButton, {}, row_centre);
            break;
        case Input::DownKey:
            input_window->activateWindow();
            subject.view->setFocus();
            QVERIFY(QTest::qWaitForWindowActive(input_window));
            QTest::keyPress(input_window->windowHandle(), Qt::Key_Down);
            if (input_window) QTest::keyRelease(input_window->windowHandle(), Qt::Key_Down);
            break;
        case Input::Move:
            QCursor::setPos(input_window->mapToGlobal(row_centre + kMoveStep));
            QTest::mouseMove(input_window->windowHandle(), row_centre + kMoveStep);
            break;
    }

    QTRY_VERIFY(!victim);
    // Whatever was queued for the deleted widget runs now, and must find it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(emissions, 1);
    QVERIFY(subject.rest_happened());
    delete subject.window.data();
}

QTEST_MAIN(TestListSignalDeletion)
#include "tst_list_signal_deletion.moc"
