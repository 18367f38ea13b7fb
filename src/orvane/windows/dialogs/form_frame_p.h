#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QLatin1String>
#include <QMargins>
#include <QSize>
#include <QVBoxLayout>

#include <type_traits>

namespace orvane {

// A frame of a dialog form: named for style sheets, with no frame shape of its own, so
// that the style sheets alone draw it.
inline QFrame* NewFormFrame(QWidget* parent, const char* object_name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(object_name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// The sizes of a form whose column "layout_" holds a title bar above "content_frame_":
// "title_frame_", whose row "horizontalLayout_3" holds "title_label_" and "close_button_".
struct TitledFormLook {
    int spacing;
    QMargins margins;
    int title_height;
    int title_spacing;
    QMargins title_margins;
    int title_label_height;
    QSize close_button_size;
};

// Builds that form on `container` into the fields of the same names of `ui`; the title
// label and the close button are made of the classes those fields point to.
template <typename Ui>
void BuildTitledForm(QFrame* container, const TitledFormLook& look, Ui* ui)
{
    using TitleLabel = std::remove_pointer_t<decltype(ui->title_label)>;
    using CloseButton = std::remove_pointer_t<decltype(ui->close_button)>;
    ui->layout = new QVBoxLayout(container);
    ui->layout->setObjectName(QStringLiteral("layout_"));
    ui->layout->setSpacing(look.spacing);
    ui->layout->setContentsMargins(look.margins);

    ui->title_frame = NewFormFrame(container, "title_frame_");
    ui->title_frame->setFixedHeight(look.title_height);
    ui->title_layout = new QHBoxLayout(ui->title_frame);
    ui->title_layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    ui->title_layout->setSpacing(look.title_spacing);
    ui->title_layout->setContentsMargins(look.title_margins);
    ui->title_label = new TitleLabel(ui->title_frame);
    ui->title_label->setObjectName(QStringLiteral("title_label_"));
    ui->title_label->setFixedHeight(look.title_label_height);
    ui->title_layout->addWidget(ui->title_label);
    ui->close_button = new CloseButton(ui->title_frame);
    ui->close_button->setObjectName(QStringLiteral("close_button_"));
    ui->close_button->setFixedSize(look.close_button_size);
    ui->title_layout->addWidget(ui->close_button);
    ui->layout->addWidget(ui->title_frame);

    ui->content_frame = NewFormFrame(container, "content_frame_");
    ui->layout->addWidget(ui->content_frame);
}

}  // namespace orvane
