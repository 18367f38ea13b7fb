#pragma once

#include <QHash>
#include <QMap>
#include <QSize>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QPoint;
class QString;

namespace orvane {

class MenuColumn;
class Popup;
class RoundShadowFrame;

// The body the two combo popups share: their content frame, laid out as
//
//     frame "verticalLayout" > "content_box_" "verticalLayout_2" (margins 0, 4, 0, 4)
//         > one checkable button per entry
//
// and the exclusive group of those buttons. The group's own ids are not used for the
// entries: QButtonGroup gives a button added with the id -1 an id of its own choosing,
// and -1 is as good an entry id as any. The entry id of each button is kept here.
//
// The keyboard: the popup, once shown, gives the focus to the checked button (the
// first when none is). Up and Left move it to the button before, Down and Right to the
// one after, and choose nothing: Qt's own arrow handling in an exclusive group would
// click the next button, a choice made by browsing. Space, Return and Enter click the
// focused button, as the mouse does.
//
// A list larger than the screen is cut to it (FitChoicesToScreen): its buttons then
// scroll, with the wheel over the popup, and the focus moved by the keys brings its
// button into view. A button wider than the cut is cut with it.
class ComboChoices {
public:
    // Builds the form on a new frame named `default_name`, `initial_size` at start, and
    // makes it the content of `popup`; the group is a child of the popup too.
    ComboChoices(Popup* popup, const QString& default_name, const QSize& initial_size);

    QFrame* GetFrame() const;
    QButtonGroup* GetGroup() const;

    // Replaces the buttons by one per entry of `items`, in ascending id order:
    // `make_button(entry)` creates each one, a child of the popup with its text set; the
    // button of `checked_id` is checked.
    template <typename Entry, typename MakeButton>
    void Fill(const QMap<int, Entry>& items, int checked_id, MakeButton make_button);

    // Checks the button of `id`; nothing when there is none.
    void Check(int id);
    // The entry id of a button of the group.
    int IdOf(QAbstractButton* button) const;

private:
    class Keys;

    // Takes the buttons out of the layout and the group and deletes them at once, so
    // that a count right after a refill sees only the new ones.
    void Clear();
    void Add(QAbstractButton* button, int id, bool checked);

    Popup* popup_ = nullptr;
    QFrame* frame_ = nullptr;
    MenuColumn* buttons_layout_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QHash<QAbstractButton*, int> ids_;
    // A child of the popup.
    Keys* keys_ = nullptr;
};

template <typename Entry, typename MakeButton>
void ComboChoices::Fill(const QMap<int, Entry>& items, int checked_id, MakeButton make_button)
{
    Clear();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        Add(make_button(it.value()), it.key(), it.key() == checked_id);
}

// Cuts the choices of `popup`, a combo popup built on ComboChoices, so that its body
// fits in the available geometry of the screen holding `anchor`, and lays the popup out
// at that size; uncut where it fits, and on no screen. The list scrolls back to its
// first button.
void FitChoicesToScreen(RoundShadowFrame* popup, const QPoint& anchor);

}  // namespace orvane
