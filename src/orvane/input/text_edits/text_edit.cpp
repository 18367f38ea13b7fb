#include "text_edit.h"

#include <orvane/utils/style_state_p.h>

#include <QEvent>

namespace orvane {
namespace {

// Keeps the overlay bar clear of the border drawn at the right edge.
constexpr int kScrollBarHorizontalOffset = -4;

}  // namespace

TextEdit::TextEdit(QWidget* parent) : TextBrowser(parent)
{
    setReadOnly(false);
    SetBorderStyle(HasBorder);
    SetScrollBarHorizontalOffset(kScrollBarHorizontalOffset);
}

void TextEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) SetStateProperty(this, "uEnabled", isEnabled());
    TextBrowser::changeEvent(event);
}

}  // namespace orvane
